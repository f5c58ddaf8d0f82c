#pragma once
// Keeps a window inside the available area of its screen. The part of the
// window that may need more room than a small screen has is put in a scroll
// area when the window is built (RolaConteudo); each time the window is shown,
// once its controls are laid out for the row, it takes the size it needs, no
// larger than the area less its frame, and its frame is placed inside the
// area (CabeNaTela). A window changed while shown grows to what its new
// content needs and keeps any room the user gave it (CresceNaTela).
#include <QSize>

class QScrollArea;
class QWidget;

namespace kavri::ui {

// Puts `conteudo`, a widget of its parent's layout, in a frameless scroll area
// that takes its place there. The area asks for all the content needs, every
// tab of its page controls included, but lets the window shrink below it:
// what does not fit is reached by scrolling.
QScrollArea* RolaConteudo(QWidget* conteudo);

// Scrolls `area` so that `controle`, inside its content, is shown whole where the view holds it.
void MostraInteiro(QScrollArea& area, const QWidget& controle);

// Gives the top-level `janela` its size hint, grown to `necessario`, bounded
// by its screen's available area less the window's frame, and moves it so
// that its frame lies inside that area, keeping its centre where it fits.
void CabeNaTela(QWidget* janela, QSize necessario = {});

// Grows the shown top-level `janela` to its size hint where it is smaller, within the same bound, never
// shrinking it: it stays where it is unless its grown frame would leave the area, and is then moved just inside.
// Its content keeps its scroll, save to bring the focused control into view.
void CresceNaTela(QWidget* janela);

}  // namespace kavri::ui
