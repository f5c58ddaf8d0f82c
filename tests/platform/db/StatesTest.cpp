/*
 * Tests the query's state machine and the notices it gives. It checks the order in which the
 * before and after handlers fire for open, close, edit, post, cancel, insert, append, delete and
 * scrolling. It also checks the listener notices a grid follows. StatesTest attaches a handler to
 * every event that appends the event's name, and Take hands the list over and empties it, so each
 * step checks only what it caused. Further tests cover calculated and display fields, OnChange and
 * Modified, and writes refused by state or field kind. RefreshRowFrom is tested too: it replaces
 * the current row's values without writing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"

namespace kavri::db::test {
namespace {

// Records the events of a query, in order.
class StatesTest : public kavri::test::DataBaseFixture {
protected:
    void SetUp() override {
        kavri::test::DataBaseFixture::SetUp();
        q.Name = "Q_Item";
        q.SetCachedUpdates(true);
        q.SQL().Add("select id, nome, valor from item order by id");
        // log returns a handler bound to one event name; the name is a string literal, so it
        // outlives the handler.
        auto log = [this](const char* name) { return [this, name](Query&) { events.push_back(name); }; };
        q.BeforeOpen = log("BeforeOpen");
        q.AfterOpen = log("AfterOpen");
        q.BeforeClose = log("BeforeClose");
        q.AfterClose = log("AfterClose");
        q.BeforeInsert = log("BeforeInsert");
        q.AfterInsert = log("AfterInsert");
        q.OnNewRecord = log("OnNewRecord");
        q.BeforeEdit = log("BeforeEdit");
        q.AfterEdit = log("AfterEdit");
        q.BeforePost = log("BeforePost");
        q.AfterPost = log("AfterPost");
        q.BeforeCancel = log("BeforeCancel");
        q.AfterCancel = log("AfterCancel");
        q.BeforeDelete = log("BeforeDelete");
        q.AfterDelete = log("AfterDelete");
        q.BeforeScroll = log("BeforeScroll");
        q.AfterScroll = log("AfterScroll");
    }
    // std::exchange returns the events so far and leaves the list empty.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Query q{"Data_Base"};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(StatesTest, OpenAndClose) {
    q.Open();
    // Opening lands on the first row, so a scroll event follows AfterOpen.
    EXPECT_EQ(Take(), (Events{"BeforeOpen", "AfterOpen", "AfterScroll"}));
    EXPECT_EQ(q.State(), DataSetState::Browse);
    q.Close();
    EXPECT_EQ(Take(), (Events{"BeforeClose", "AfterClose"}));
    EXPECT_EQ(q.State(), DataSetState::Inactive);
}

TEST_F(StatesTest, EditPostAndCancel) {
    q.Open();
    Take();
    q.Edit();
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(Take(), (Events{"BeforeEdit", "AfterEdit"}));
    q.FieldByName("NOME").SetAsString("Changed");
    EXPECT_TRUE(q.Modified());
    // OldValue keeps the value read from the table while the field holds the edit.
    EXPECT_EQ(q.FieldByName("NOME").OldValue(), Value(std::string("Alpha")));
    q.Post();
    EXPECT_EQ(Take(), (Events{"BeforePost", "AfterPost"}));
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Changed");
    // With cached updates the post only marks the row Modified; the table is not written yet.
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Modified);

    q.Edit();
    q.FieldByName("NOME").SetAsString("Again");
    q.Cancel();
    // Cancel brings back the posted value, not the one first read.
    EXPECT_EQ(Take(), (Events{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}));
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Changed");
}

TEST_F(StatesTest, InsertAppendAndCancelOfInsert) {
    q.Open();
    q.Next();
    Take();
    q.Insert();
    // After Next the current row is 2, and Insert puts the blank row there, giving four rows.
    // OnNewRecord fires between the two scroll events.
    EXPECT_EQ(Take(), (Events{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_EQ(q.State(), DataSetState::Insert);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_TRUE(q.FieldByName("NOME").IsNull());
    EXPECT_TRUE(q.FieldByName("NOME").OldValue() == Value{});
    // Cancelling the insert removes the blank row and returns to the row that was current, id 2.
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);

    q.Append();
    // Append adds after the last row, so RecNo is 4 of four.
    EXPECT_EQ(q.RecNo(), 4);
    q.FieldByName("ID").SetAsInteger(9);
    q.Post();
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Inserted);
    q.First();
    EXPECT_TRUE(q.Locate("ID", {Value(std::int64_t{9})}));
}

TEST_F(StatesTest, MovingAwayPostsAChangedRowAndCancelsAnUnchangedOne) {
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Moved");
    // Leaving a changed row posts it, so Moved stays. Leaving an insert with nothing set cancels
    // it, so three rows remain.
    q.Next();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Moved");
    q.Insert();
    q.Next();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(StatesTest, EditOfAnEmptyQueryInserts) {
    q.SQL().Set(0, "select id, nome, valor from item where false");
    q.Open();
    // With no rows, Edit starts an insert instead.
    q.Edit();
    EXPECT_EQ(q.State(), DataSetState::Insert);
}

TEST_F(StatesTest, FailingBeforePostKeepsTheEdit) {
    q.Open();
    q.BeforePost = [](Query& ds) {
        if (ds.FieldByName("NOME").IsNull()) throw std::runtime_error("Nome obrigatório");
    };
    q.Edit();
    q.FieldByName("NOME").SetAsString("");
    // An empty string is stored as null.
    EXPECT_TRUE(q.FieldByName("NOME").IsNull());
    // A throw from BeforePost stops the post and keeps the row in edit, so it can be corrected and
    // posted again.
    EXPECT_THROW(q.Post(), std::runtime_error);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.FieldByName("NOME").SetAsString("Ok");
    q.Post();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Ok");
}

TEST_F(StatesTest, DeleteRemovesTheRow) {
    q.Open();
    q.Next();
    Take();
    q.Delete();
    // Deleting row 2 scrolls to the next row, id 3. The delete is only cached, so updates are
    // pending.
    EXPECT_EQ(Take(), (Events{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(StatesTest, SettingADataFieldNeedsEditOrInsert) {
    q.Open();
    // In browse a data field cannot be set.
    EXPECT_THROW(q.FieldByName("NOME").SetAsString("x"), DatabaseError);
}

TEST_F(StatesTest, ReadOnlyQueryRefusesChanges) {
    // Unlike q, this query is opened without cached updates, and Edit, Insert and Delete are each
    // refused.
    Query ro("Data_Base");
    ro.SQL().Add("select * from item");
    ro.Open();
    EXPECT_THROW(ro.Edit(), DatabaseError);
    EXPECT_THROW(ro.Insert(), DatabaseError);
    EXPECT_THROW(ro.Delete(), DatabaseError);
}

TEST_F(StatesTest, FieldOnChangeAndModifiedMark) {
    q.Open();
    int changes = 0;
    q.FieldByName("VALOR").OnChange = [&](Field& f) {
        ++changes;
        // OnChange sees the new value already set: 0.99 is read as 99 cents.
        EXPECT_EQ(f.AsMoney(), Money::FromCents(99));
    };
    q.Edit();
    EXPECT_FALSE(q.FieldByName("VALOR").Modified());
    q.FieldByName("VALOR").SetAsString("0.99");
    EXPECT_TRUE(q.FieldByName("VALOR").Modified());
    EXPECT_FALSE(q.FieldByName("NOME").Modified());
    q.Post();
    // Post clears the field's Modified mark, and OnChange ran once.
    EXPECT_FALSE(q.FieldByName("VALOR").Modified());
    EXPECT_EQ(changes, 1);
}

TEST_F(StatesTest, OnChangeSurvivesReopen) {
    int changes = 0;
    q.Open();
    // The handler set on the field survives Close and Open, and the field is found whatever the
    // case of its name.
    q.FieldByName("NOME").OnChange = [&](Field&) { ++changes; };
    q.Close();
    q.Open();
    q.Edit();
    q.FieldByName("nome").SetAsString("x");
    EXPECT_EQ(changes, 1);
}

TEST_F(StatesTest, CalculatedAndDisplayFields) {
    Field& doubled = q.AddField("DOBRO", FieldType::Money, FieldKind::Calculated);
    Field& label = q.AddField("ROTULO", FieldType::String, FieldKind::Display);
    int calcs = 0;
    q.OnCalcFields = [&](Query& ds) {
        ++calcs;
        ds.FieldByName("DOBRO").SetAsMoney(ds.FieldByName("VALOR").AsMoney() * 2);
    };
    q.Open();
    // OnCalcFields runs once per row on open, three times for the three rows.
    EXPECT_EQ(calcs, 3);
    // The three selected fields plus the two added make five, with the calculated one at index 3.
    EXPECT_EQ(q.FieldCount(), 5);
    EXPECT_EQ(doubled.Index(), 3);
    // DOBRO holds 2100 cents, twice the first row's VALOR. ValueAt reads another row's calculated
    // value without moving the current row.
    EXPECT_EQ(doubled.AsMoney(), Money::FromCents(2100));
    EXPECT_EQ(q.ValueAt(1, doubled.Index()), Value(Money::FromCents(2)));
    // Setting a display field needs no edit and starts none.
    label.SetAsString("shown only");
    EXPECT_EQ(q.State(), DataSetState::Browse);
    // Outside OnCalcFields, setting the calculated field throws.
    EXPECT_THROW(doubled.SetAsInteger(1), DatabaseError);
    q.Edit();
    q.FieldByName("VALOR").SetAsMoney(Money::FromCents(500));
    // Changing VALOR recalculates at once: 500 cents doubles to 1000.
    EXPECT_EQ(doubled.AsMoney(), Money::FromCents(1000));
    q.Post();
    EXPECT_EQ(label.AsString(), "shown only");
    q.Close();
    // A name already added is refused, even while the query is closed.
    EXPECT_THROW(q.AddField("DOBRO", FieldType::Money, FieldKind::Calculated), DatabaseError);
}

TEST_F(StatesTest, ACalculationThatWritesADataFieldIsRefusedInPortuguese) {
    q.Name = "Q_Item";
    // Setting a data field from OnCalcFields makes Open throw; the message names the query and the
    // field.
    q.OnCalcFields = [](Query& ds) { ds.FieldByName("NOME").SetAsString("x"); };
    try {
        q.Open();
        FAIL() << "the calculation wrote a data field";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.Message(), "Consulta Q_Item: o campo 'nome' não pode ser alterado durante o cálculo");
    }
}

// Records what a grid would see.
struct Recorder : QueryListener {
    // Each notice is kept as text. Inserts and removals also record the row count at that moment,
    // showing whether the count changed before or after the notice.
    std::vector<std::string> seen;
    void QueryAboutToReset(Query&) override { seen.push_back("about-reset"); }
    void QueryReset(Query& q) override { seen.push_back("reset " + std::to_string(q.RecordCount())); }
    void RowAboutToBeInserted(Query&, int row) override { seen.push_back("about-insert " + std::to_string(row)); }
    void RowInserted(Query& q, int row) override {
        seen.push_back("inserted " + std::to_string(row) + " of " + std::to_string(q.RecordCount()));
    }
    void RowAboutToBeRemoved(Query& q, int row) override {
        seen.push_back("about-remove " + std::to_string(row) + " of " + std::to_string(q.RecordCount()));
    }
    void RowRemoved(Query& q, int row) override {
        seen.push_back("removed " + std::to_string(row) + " of " + std::to_string(q.RecordCount()));
    }
    void RowChanged(Query&, int row) override { seen.push_back("changed " + std::to_string(row)); }
    void FieldChanged(Query&, int row, Field& f) override {
        seen.push_back("field " + std::to_string(row) + " " + f.FieldName());
    }
    void Scrolled(Query&, int row) override { seen.push_back("scrolled " + std::to_string(row)); }
    // States are recorded by their enum number, which the expected lists read as 1 for browse, 2
    // for edit and 3 for insert.
    void StateChanged(Query&, DataSetState s) override { seen.push_back("state " + std::to_string(static_cast<int>(s))); }
};

TEST_F(StatesTest, ListenerFollowsTheQuery) {
    Recorder r;
    q.AddListener(&r);
    q.Open();
    q.Next();
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    q.Post();
    q.Append();
    q.Cancel();
    q.Delete();
    // Rows in these notices count from zero. The append adds row 3 of 4, and its cancel removes
    // it. The delete of row 2 leaves two rows, and the count drops only between the about-remove
    // and removed notices.
    EXPECT_EQ(r.seen, (Events{"about-reset", "reset 3", "state 1", "scrolled 1", "state 2", "field 1 nome", "changed 1",
                             "changed 1", "state 1", "about-insert 3", "inserted 3 of 4", "state 3", "scrolled 3",
                             "about-remove 3 of 4", "removed 3 of 3", "state 1", "scrolled 2",
                             "about-remove 2 of 3", "removed 2 of 2", "scrolled 1"}));
    r.seen.clear();
    // While controls are disabled nothing is told; EnableControls then sends one reset and the
    // current position instead of each move.
    q.DisableControls();
    q.First();
    q.Last();
    EXPECT_TRUE(r.seen.empty());
    q.EnableControls();
    EXPECT_EQ(r.seen, (Events{"about-reset", "reset 2", "state 1", "scrolled 1"}));
    q.RemoveListener(&r);
    r.seen.clear();
    // After RemoveListener, closing tells nothing.
    q.Close();
    EXPECT_TRUE(r.seen.empty());
}

// Each value put into a field is told with its field, so that a grid measures
// that column alone; a post and a cancel put in none but the calculated ones.
TEST_F(StatesTest, ListenerIsToldOfEachValuePutIntoAField) {
    q.AddField("DOBRO", FieldType::Money, FieldKind::Calculated);
    Field& label = q.AddField("ROTULO", FieldType::String, FieldKind::Display);
    q.OnCalcFields = [](Query& ds) { ds.FieldByName("DOBRO").SetAsMoney(ds.FieldByName("VALOR").AsMoney() * 2); };
    q.Open();
    // fresh has id and nome but no valor, so the refresh by name tells only id, nome and the
    // recalculated DOBRO.
    Query fresh("Data_Base");
    fresh.SQL().Add("select 1 as id, 'stored' as nome");
    fresh.Open();
    Recorder r;
    q.AddListener(&r);
    struct Step {
        const char* what;
        std::function<void()> run;
        Events told;
    };
    // Setting a data field tells that field, then DOBRO as the calculation rewrites it, then one
    // changed notice. The display field is set while browsing and starts no edit.
    const Step steps[] = {
        {"a display field set while browsing", [&] { label.SetAsString("shown"); }, {"field 0 ROTULO", "changed 0"}},
        {"an edit begun", [&] { q.Edit(); }, {"state 2"}},
        {"a data field written", [&] { q.FieldByName("VALOR").SetAsMoney(Money::FromCents(500)); },
         {"field 0 valor", "field 0 DOBRO", "changed 0"}},
        {"the post", [&] { q.Post(); }, {"field 0 DOBRO", "changed 0", "state 1"}},
        {"a write cancelled", [&] {
             q.Edit();
             q.FieldByName("NOME").SetAsString("typed");
             q.Cancel();
         },
         {"state 2", "field 0 nome", "field 0 DOBRO", "changed 0", "changed 0", "state 1", "scrolled 0"}},
        {"a refresh of the row", [&] { q.RefreshRowFrom(fresh, RowMatch::ByName); },
         {"field 0 id", "field 0 nome", "field 0 DOBRO", "changed 0"}},
    };
    for (const Step& step : steps) {
        r.seen.clear();
        step.run();
        EXPECT_EQ(r.seen, step.told) << step.what;
    }
    q.RemoveListener(&r);
}

TEST_F(StatesTest, RefreshRowReplacesValuesWithoutWriting) {
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("typed");
    Query fresh("Data_Base");
    fresh.SQL().Add("select id, 'stored' as nome, 77.70 as valor from item where id = 1");
    fresh.Open();
    Take();
    // The typed edit is dropped and no event handler runs. The row returns to browse with the
    // fetched values, and nothing is queued or written, so the table still holds Alpha.
    q.RefreshRowFrom(fresh, RowMatch::ByName);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "stored");
    // 77.70 is read as 7770 cents.
    EXPECT_EQ(q.FieldByName("VALOR").AsMoney(), Money::FromCents(7770));
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Seen("select nome from item where id = 1"), "Alpha");

    Query byPosition("Data_Base");
    byPosition.SQL().Add("select 1, 'other', 1.00");
    byPosition.Open();
    // ByPosition matches columns in order regardless of their names, so the second column fills
    // NOME.
    q.RefreshRowFrom(byPosition, RowMatch::ByPosition);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "other");
}

}  // namespace
}  // namespace kavri::db::test
