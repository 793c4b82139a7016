#pragma once

#include <QFrame>
#include <QString>

class Komentarz;

// One comment of an expanded card, read-only: its number, its text, its creation date at
// the right and a Copy button that puts the comment's clipboard form on the clipboard.
// The texts are read once: a comment never changes.
class WidokKomentarza : public QFrame {
    Q_OBJECT
public:
    WidokKomentarza(const QString& idWidzetu, Komentarz* komentarz, QWidget* rodzic = nullptr);

    Komentarz* komentarz() const { return komentarz_; }

private:
    Komentarz* const komentarz_;
};
