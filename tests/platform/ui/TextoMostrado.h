#pragma once
// What a clerk reads on screen: the text a grid cell paints (elided with
// "…" when its column is too narrow, as the style draws it), the tool tip
// shown while the pointer rests on a cell, whether a line edit's whole text
// fits in its text area (else it shows a part) and whether a label's text,
// wrapped when the label wraps, fits in the label.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace kavri::test {

inline QString TextoDaCelula(const QTableView& view, int row, int column) {
    const QModelIndex index = view.model()->index(row, column);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The style's item text: the cell less its text margin at each side.
    const int margem = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int largura = view.visualRect(index).width() - 2 * margem;
    return view.fontMetrics().elidedText(text, view.textElideMode(), largura);
}

inline bool CelulaInteira(const QTableView& view, int row, int column) {
    return TextoDaCelula(view, row, column) == view.model()->index(row, column).data().toString();
}

inline QString DicaDaCelula(const QTableView& view, int row, int column) {
    QWidget* viewport = view.viewport();
    const QPoint ponto = view.visualRect(view.model()->index(row, column)).center();
    QHelpEvent pausa(QEvent::ToolTip, ponto, viewport->mapToGlobal(ponto));
    QCoreApplication::sendEvent(viewport, &pausa);
    const QString dica = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    // The tip closes after a pause of its own; the next rest must not read it.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the tip stays";
    return dica;
}

inline bool TextoCabe(const QLineEdit& edit) {
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    opt.rect = edit.rect();
    opt.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    QRect area = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
    area = area.marginsRemoved(edit.textMargins());
    constexpr int kMargemHorizontal = 2;  // the line edit's own, at each side
    return edit.fontMetrics().horizontalAdvance(edit.text()) <= area.width() - 2 * kMargemHorizontal;
}

inline bool RotuloInteiro(const QLabel& label) {
    const QRect area = label.contentsRect();
    const int quebra = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect precisa = label.fontMetrics().boundingRect(QRect(0, 0, area.width(), 100000),
                                                           int(label.alignment()) | quebra, label.text());
    return precisa.width() <= area.width() && precisa.height() <= area.height();
}

}  // namespace kavri::test
