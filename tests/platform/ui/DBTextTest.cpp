// The data-aware label over a real query: it follows the current row, its
// edits and the query's closing, and a rebinding shows the new field.
#include "WindowFixture.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"

namespace kavri::ui::test {
namespace {

class DBTextTest : public kavri::test::DataBaseFixture {
protected:
    void SetUp() override {
        kavri::test::DataBaseFixture::SetUp();
        OpenItems();
    }
    DataSource source_{nullptr, &q_};
    DBText label;
};

TEST_F(DBTextTest, ShowsTheCurrentRowsDisplayTextAndFollowsItsChanges) {
    label.SetDataSource(&source_);
    label.SetDataField("VENCIMENTO");
    EXPECT_EQ(label.text(), "31/01/2024");
    q_.Next();
    EXPECT_EQ(label.text(), "29/02/2024");
    q_.Edit();
    q_.FieldByName("VENCIMENTO").SetAsDate(db::Date::FromYmd(2024, 3, 15));
    EXPECT_EQ(label.text(), "15/03/2024") << "an edit of the row shows at once";
    q_.Cancel();
    EXPECT_EQ(label.text(), "29/02/2024");
    q_.Next();
    EXPECT_EQ(label.text(), "") << "a NULL shows nothing";
    q_.Prior();

    label.SetDataField("NOME");
    EXPECT_EQ(label.text(), "Beta");
    db::Query outra{"Data_Base"};
    outra.SQL().SetText("SELECT 'outro texto' AS nome");
    outra.Open();
    DataSource outraSource{nullptr, &outra};
    label.SetDataSource(&outraSource);
    EXPECT_EQ(label.text(), "outro texto");
    label.SetDataSource(&source_);

    q_.Close();
    EXPECT_EQ(label.text(), "");
}

}  // namespace
}  // namespace kavri::ui::test
