#pragma once
// Shows and hides the pages of a tab widget. Qt 6.4's tab bar mislays its
// tabs once some are hidden with setTabVisible (the bar scrolls the visible
// ones off its left edge and its arrows stop working), so a hidden page's tab
// leaves the bar and comes back at its own place among the pages. The page
// itself stays a child of the tab widget, found by its name as before.
#include <QList>
#include <QString>

class QTabWidget;
class QWidget;

namespace kavri::ui {

void MostraAba(QTabWidget* abas, QWidget* pagina, bool visivel);
bool AbaVisivel(const QTabWidget* abas, const QWidget* pagina);
// A page's caption (and tooltip, when given), shown at once or kept for its return to the bar.
void LegendaAba(QTabWidget* abas, QWidget* pagina, const QString& legenda, bool comoDica = false);
// Every page, shown or hidden, in the order the window made them.
QList<QWidget*> Paginas(const QTabWidget* abas);
// From now on a click on a tab of `abas` that brings its page, while the focus is on one of its pages, puts the
// focus on the page's first field, in the order Tab takes them, whatever field the page last had; a focus outside
// the pages stays where it is, and a page the code brings leaves the focus alone.
void PrimeiroCampoAoClicar(QTabWidget* abas);

}  // namespace kavri::ui
