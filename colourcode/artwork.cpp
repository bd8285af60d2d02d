#include "artwork.h"

#include <QByteArray>

namespace vovezuzod::artwork {

form::Picture resistorIcon()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <line x1="0" y1="16" x2="32" y2="16" stroke="#404040" stroke-width="2.5"/>
  <rect x="5" y="8" width="22" height="16" rx="4" fill="#ffff80"/>
  <rect x="9" y="8" width="2.5" height="16" fill="#ffff00"/>
  <rect x="13" y="8" width="2.5" height="16" fill="#c000c0"/>
  <rect x="17" y="8" width="2.5" height="16" fill="#ff0000"/>
  <rect x="21.5" y="8" width="2.5" height="16" fill="#c0c000"/>
  <rect x="5" y="8" width="22" height="16" rx="4" fill="none" stroke="#000" stroke-width="1.5"/>
</svg>)");
}

form::Picture closedBook()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="44" viewBox="0 0 52 44">
  <path d="M10 6 h32 a2 2 0 0 1 2 2 v30 a2 2 0 0 1 -2 2 h-32 z" fill="#f4f0e0" stroke="#555" stroke-width="1"/>
  <rect x="8" y="3" width="34" height="35" rx="2" fill="#1f4fa0" stroke="#0d2a5c" stroke-width="1.5"/>
  <rect x="8" y="3" width="5" height="35" rx="1.5" fill="#153a78"/>
  <rect x="17" y="10" width="20" height="9" rx="1" fill="#f4f0e0"/>
  <circle cx="27" cy="11.9" r="1.1" fill="#1f4fa0"/>
  <path d="M25.7 13.6 h2.2 v3.1 h0.8 v0.8 h-3.4 v-0.8 h0.8 v-2.3 h-0.4 z" fill="#1f4fa0"/>
  <line x1="17" y1="25" x2="37" y2="25" stroke="#f4d36b" stroke-width="1.5"/>
  <line x1="17" y1="29" x2="37" y2="29" stroke="#f4d36b" stroke-width="1.5"/>
</svg>)");
}

form::Picture openBook()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="44" viewBox="0 0 52 44">
  <path d="M26 10 C18 5 9 5 3 8 v30 c6 -3 15 -3 23 2 c8 -5 17 -5 23 -2 v-30 c-6 -3 -15 -3 -23 2 z" fill="#1f4fa0"/>
  <path d="M26 9 C19 5 11 5 5 7 v28 c6 -2 14 -2 21 2 z" fill="#fffdf4" stroke="#777" stroke-width="0.8"/>
  <path d="M26 9 C33 5 41 5 47 7 v28 c-6 -2 -14 -2 -21 2 z" fill="#fffdf4" stroke="#777" stroke-width="0.8"/>
  <line x1="26" y1="9" x2="26" y2="37" stroke="#777" stroke-width="0.8"/>
  <g stroke="#b8b0a0" stroke-width="1">
    <line x1="8" y1="13" x2="22" y2="14"/><line x1="8" y1="17" x2="22" y2="18"/>
    <line x1="8" y1="21" x2="22" y2="22"/><line x1="8" y1="25" x2="22" y2="26"/>
    <line x1="8" y1="29" x2="22" y2="30"/>
  </g>
  <circle cx="37" cy="14" r="3.5" fill="#e8b88a" stroke="#5a3a1a" stroke-width="0.8"/>
  <path d="M31 31 v-7 a6 5 0 0 1 12 0 v7 z" fill="#c0392b"/>
  <line x1="34.5" y1="31" x2="34.5" y2="34" stroke="#333" stroke-width="1.6"/>
  <line x1="39.5" y1="31" x2="39.5" y2="34" stroke="#333" stroke-width="1.6"/>
</svg>)");
}

form::Picture arrowRight()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="28" height="18" viewBox="0 0 28 18">
  <path d="M1 6 h15 v-5 l11 8 l-11 8 v-5 h-15 z" fill="#e00000" stroke="#800000" stroke-width="1" stroke-linejoin="round"/>
</svg>)");
}

form::Picture arrowDown()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="28" viewBox="0 0 18 28">
  <path d="M6 1 v15 h-5 l8 11 l8 -11 h-5 v-15 z" fill="#e00000" stroke="#800000" stroke-width="1" stroke-linejoin="round"/>
</svg>)");
}

form::Picture banner()
{
    return form::svgPictureFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="30" viewBox="0 0 72 30">
  <path d="M0 6 h8 v18 h-8 l4 -9 z" fill="#14407a"/>
  <path d="M72 6 h-8 v18 h8 l-4 -9 z" fill="#14407a"/>
  <rect x="6" y="3" width="60" height="18" rx="1" fill="#1f5fbf" stroke="#0d2a5c" stroke-width="1"/>
  <line x1="10" y1="12" x2="62" y2="12" stroke="#ddd" stroke-width="1.5"/>
  <rect x="18" y="7" width="36" height="10" rx="3" fill="#ffff80" stroke="#000" stroke-width="0.8"/>
  <rect x="22" y="7.4" width="3" height="9.2" fill="#ffff00"/>
  <rect x="28" y="7.4" width="3" height="9.2" fill="#c000c0"/>
  <rect x="34" y="7.4" width="3" height="9.2" fill="#ff0000"/>
  <rect x="46" y="7.4" width="3" height="9.2" fill="#c0c000"/>
  <text x="36" y="29" font-family="Liberation Sans" font-size="8" font-weight="bold" text-anchor="middle" fill="#14407a">= ? Ω</text>
</svg>)");
}

} // namespace vovezuzod::artwork
