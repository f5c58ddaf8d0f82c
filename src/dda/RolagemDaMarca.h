#pragma once
// A tick clicked on a row other than the current one makes that row current
// while the tick is written; the view, following its query, scrolls to the
// current column, and the clerk's horizontal scroll is lost. This keeps the
// scroll the click met and gives it back once the tick is handled, as a tick
// on the current row leaves it.
#include <QObject>
#include <optional>

class QTableView;

namespace kavri::dda {

class RolagemDaMarca : public QObject {
public:
    // Watches the view's clicks; owned by the view.
    explicit RolagemDaMarca(QTableView* view);

    // Back to the scroll of the last click when the tick moved the current row; the click is forgotten.
    void Restaura();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* view_;
    std::optional<int> rolagem_;
    int linha_ = -1;  // the current row the click met
};

}  // namespace kavri::dda
