#pragma once

#include <QtGlobal>

// The dark theme's palette, written as the program writes colours: 0xAARRGGBB with AA the
// transparency (00 opaque). Turn one into a QColor with wyglad::kolor().
namespace paleta {

inline constexpr quint32 TLO_OKNA = 0x0038363F; // window and dialog background
inline constexpr quint32 TLO_EDYCJI = 0x00242228; // edit fields, popup menus
inline constexpr quint32 TEKST = 0x00FFFFFF;
inline constexpr quint32 TEKST_WYLACZONY = 0x00ACACAC;
inline constexpr quint32 RAMKA_FOKUSU = 0x00C3BCDC; // focus frame of buttons
inline constexpr quint32 LINK_NAJECHANY = 0x007E5FCA; // link text under the pointer (underlined)
inline constexpr quint32 TEKST_PODPOWIEDZI = 0x00404040; // tooltip text
inline constexpr quint32 TLO_PODPOWIEDZI = 0x00AEABB7; // tooltip fill
inline constexpr quint32 TLO_OKNA_LISTY = 0x003D3B46; // board list window body
inline constexpr quint32 RAMKA = 0x00222126; // frame of skins, buttons and list windows
inline constexpr quint32 NAGLOWEK_OKNA_LISTY = 0x00615D6D;
inline constexpr quint32 NAGLOWEK_ALARM = 0x009F2232; // caption while a card limit is exceeded
inline constexpr quint32 TLO_WYKRESU = 0x00262626; // bar chart background
inline constexpr quint32 LINIA_SEPARATORA = 0x00736E82; // separator lines of the widget kit
inline constexpr quint32 TEKST_ZAZNACZONEGO = 0x00FAFAFA; // text of a checked toggle

// Button skins.
inline constexpr quint32 PRZYCISK = 0x00524F5C;
inline constexpr quint32 PRZYCISK_DOMYSLNY = 0x00595664;
inline constexpr quint32 PRZYCISK_NAJECHANY = 0x007F7C8E;
inline constexpr quint32 PRZYCISK_WCISNIETY = 0x00575170;
inline constexpr quint32 PRZYCISK_WYLACZONY = 0x00535353;
inline constexpr quint32 RAMKA_WYLACZONA = 0x00494949;

// Free choices of our own that keep to the palette above.
inline constexpr quint32 ZAZNACZENIE = 0x006B5FA6; // selected text and items
inline constexpr quint32 TLO_PASKA_PRZEWIJANIA = 0x002E2C34;
inline constexpr quint32 TLO_NAJECHANEGO = 0x004A4752; // hovered flat buttons, tabs, items
inline constexpr quint32 TEKST_NIEAKTYWNY = 0x0077737F; // disabled menu entries
inline constexpr quint32 AKCENT = 0x008C7FC0; // focused edit frame, pressed handles

} // namespace paleta
