/*
 * Walks widget trees to switch data-entry controls between editable and locked states, lays out
 * tool-bar children by their "tag" property, exports a grid's visible columns and all of its rows
 * to Excel files, and names the workstation. childControls stops the walk at compound controls
 * such as memos, radio groups and grids, so their inner parts are never treated as separate
 * controls. HabilitaEdicao hands single controls to HabilitaEdicaoControle, which matches exact
 * types only.
 */
#include "U_RotinasInterface.h"

#include <QAbstractButton>
#include <typeinfo>
#include <QAbstractSpinBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSysInfo>
#include <QTextEdit>

#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/GridControl.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"

namespace kavri {
namespace {

// Controls whose parts are not controls of the window (a memo's scroll bars,
// a radio group's buttons, a grid's view).
bool isLeaf(const QWidget* w) {
    // QScrollArea is excluded, so plain scrolling containers are walked into while other
    // scroll-area controls such as memos and grids are leaves.
    return (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const ui::CustomRadioGroup*>(w) ||
           qobject_cast<const ui::GridControl*>(w);
}

// Direct children only; separate windows parented here are skipped, and a leaf control yields an
// empty list.
QList<QWidget*> childControls(QWidget* container) {
    QList<QWidget*> out;
    if (isLeaf(container)) return out;
    for (QObject* o : container->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) out << static_cast<QWidget*>(o);
    return out;
}

bool isMemo(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w); }

template <class T>
bool isExactly(const QWidget* w) {
    // Compares the exact dynamic type, so subclasses do not match, unlike qobject_cast.
    return typeid(*w) == typeid(T);
}

// Only these four kinds change; any other widget is left as it is.
void setReadOnly(QWidget* w, bool readOnly) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(readOnly);
    else if (auto* c = qobject_cast<ui::DBComboBox*>(w)) c->setReadOnly(readOnly);
    else if (auto* l = qobject_cast<ui::DBLookupComboBox*>(w)) l->setReadOnly(readOnly);
}

void setBase(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

}  // namespace

// Containers are walked first and then tested as controls themselves; the first matching branch
// wins, and controls matching none of them keep their state.
void HabilitaControles(QWidget* container, bool habilitado) {
    for (QWidget* c : childControls(container)) {
        if (!childControls(c).isEmpty()) HabilitaControles(c, habilitado);
        // The pack's editors are no edit boxes of the platform: they are only enabled or disabled.
        if (qobject_cast<ui::DateEdit*>(c)) c->setEnabled(habilitado);
        else if (qobject_cast<ui::DBCalcEdit*>(c)) continue;
        else if (auto* e = qobject_cast<QLineEdit*>(c)) e->setReadOnly(!habilitado);
        else if (isMemo(c) || qobject_cast<QAbstractButton*>(c) || qobject_cast<ui::CustomRadioGroup*>(c) ||
                 qobject_cast<ui::DBLookupComboBox*>(c) || qobject_cast<ui::GridControl*>(c) ||
                 qobject_cast<QAbstractSpinBox*>(c))
            c->setEnabled(habilitado);
    }
}

// editavel 1 makes fields editable and enables buttons; any other non-zero value, for example 2,
// makes fields editable but disables buttons; 0 locks fields and disables buttons.
void HabilitaEdicao(QWidget* container, int editavel) {
    for (QWidget* c : childControls(container)) {
        // Only containers with more than one child control are walked; one with a single child is
        // tested as a control itself.
        if (childControls(c).size() > 1) HabilitaEdicao(c, editavel);
        else if (qobject_cast<QLineEdit*>(c) || isMemo(c) || qobject_cast<ui::DBLookupComboBox*>(c) ||
                 qobject_cast<ui::DBComboBox*>(c))
            HabilitaEdicaoControle(c, editavel);
        else if (qobject_cast<QAbstractButton*>(c) || qobject_cast<ui::RadioGroup*>(c))
            c->setEnabled(editavel == 1);
        else if (auto* r = qobject_cast<ui::DBRadioGroup*>(c))
            r->setReadOnly(editavel == 0);
    }
}

// A locked control stays enabled but read-only; memos keep tab focus, while other locked fields
// take focus only by a click, so tabbing skips them.
void HabilitaEdicaoControle(QWidget* controle, int editavel) {
    const bool memo = isExactly<ui::Memo>(controle) || isExactly<ui::DBMemo>(controle);
    const bool handled = memo || isExactly<QLineEdit>(controle) || isExactly<ui::DBEdit>(controle) ||
                         isExactly<ui::DateEdit>(controle) || isExactly<ui::DBDateEdit>(controle) ||
                         isExactly<ui::DBLookupComboBox>(controle) || isExactly<ui::DBCalcEdit>(controle) ||
                         isExactly<ui::DBComboBox>(controle);
    if (!handled) return;
    if (editavel != 0) {
        controle->setEnabled(true);
        setReadOnly(controle, false);
        controle->setFocusPolicy(Qt::StrongFocus);
        setBase(controle, CorEditavel);
    } else {
        setReadOnly(controle, true);
        controle->setFocusPolicy(memo ? Qt::StrongFocus : Qt::ClickFocus);
        setBase(controle, CorBloqueado);
    }
}

void HabilitaEdicaoCampo(QWidget* controle, bool editavel) { HabilitaEdicaoControle(controle, editavel ? 1 : 0); }

// Tags 0 up to the child count minus 1 are placed left to right, taking the first child found with
// each tag; a child without a tag reads as 0, and one whose tag is at or past the count is never
// moved.
void OrganizaBotoesToolBar(QWidget* toolBar) {
    QList<QWidget*> controles;
    for (QObject* o : toolBar->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) controles << static_cast<QWidget*>(o);
    int x = 0;
    for (int t = 0; t < controles.size(); ++t) {
        for (QWidget* c : controles) {
            if (c->property("tag").toInt() != t) continue;
            // A hidden child takes no room: with tags 0, 1 and 2 at widths 50, 40 and 60 and tag 1
            // hidden, the children land at 0 and 50, and the minimum width is 110.
            if (!c->isHidden()) {
                c->move(x, c->y());
                x += c->width();
            }
            break;
        }
    }
    // The bar has no layout to ask for its buttons' room.
    toolBar->setMinimumWidth(x);
}

QString EscolheArquivoExportacao() {
    ui::FileDialogOptions options;
    options.title = QStringLiteral("Exportar dados do grid");
    options.filters = {{QStringLiteral("Excel XLSX (*.xlsx)"), QStringLiteral("*.XLSX")},
                       {QStringLiteral("Excel XLS (*.xls)"), QStringLiteral("*.XLS")}};
    const ui::FileChoice escolha = ui::dialogs().saveFile(options);
    if (escolha.cancelled()) return {};
    QString arquivo = escolha.fileName;
    // A name with no suffix takes the chosen filter's: filter index 1 adds ".xls" and any other
    // adds ".xlsx", so "dados" with the second filter becomes "dados.xls".
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += escolha.filterIndex == 1 ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
    // Answering No to the overwrite question returns an empty name, just like cancelling.
    if (QFileInfo::exists(arquivo) &&
        ui::dialogs().message(ui::MessageKind::Question, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"),
                              ui::MessageButtons::YesNo) != ui::Answer::Yes)
        return {};
    return arquivo;
}

namespace {

// Float and Decimal both export as decimals; any unlisted type exports as text.
platform::ExportKind kindOf(db::FieldType type) {
    switch (type) {
    case db::FieldType::Integer: return platform::ExportKind::Integer;
    case db::FieldType::Float: case db::FieldType::Decimal: return platform::ExportKind::Decimal;
    case db::FieldType::Money: return platform::ExportKind::Money;
    case db::FieldType::Date: return platform::ExportKind::Date;
    case db::FieldType::DateTime: return platform::ExportKind::DateTime;
    case db::FieldType::Boolean: return platform::ExportKind::Boolean;
    default: return platform::ExportKind::Text;
    }
}

// Money travels as its cents, Decimal as a float; any alternative not listed becomes an empty
// cell.
platform::ExportCell cellOf(const db::Value& v) {
    return std::visit(
        [](const auto& x) -> platform::ExportCell {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return std::monostate{};
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) return x;
            else if constexpr (std::is_same_v<T, db::Money>) return platform::ExportMoney{x.Cents()};
            else if constexpr (std::is_same_v<T, db::Decimal>) return db::ToFloat(x);
            else if constexpr (std::is_same_v<T, std::string>) return QString::fromStdString(x);
            else if constexpr (std::is_same_v<T, db::Date>) return ui::toQDate(x);
            else if constexpr (std::is_same_v<T, db::DateTime>) return ui::toQDateTime(x);
            else return std::monostate{};
        },
        v);
}

}  // namespace

// Only visible columns that have a field are exported; the column's own display format wins over
// the field's, and widths come from the view.
platform::ExportTable TabelaExportacao(const ui::GridControl& grid) {
    platform::ExportTable tabela;
    const ui::QueryModel& model = *grid.Model();
    std::vector<const db::Field*> campos;
    for (int c : grid.VisibleColumns()) {
        const db::Field* f = model.field(c);
        if (!f) continue;
        campos.push_back(f);
        const QString formato = model.column(c).DisplayFormat.isEmpty() ? ui::toQ(f->DisplayFormat) : model.column(c).DisplayFormat;
        tabela.columns.push_back({model.caption(c), kindOf(f->DataType()), formato, grid.View()->columnWidth(c)});
    }
    const db::Query* q = grid.DataSet();
    // Every record of the data set is exported, read by each field's index; with no data set, only
    // the header is written.
    for (int r = 0; q && r < q->RecordCount(); ++r) {
        std::vector<platform::ExportCell> linha;
        for (const db::Field* f : campos) linha.push_back(cellOf(q->ValueAt(r, f->Index())));
        tabela.rows.push_back(std::move(linha));
    }
    return tabela;
}

void ExportaGrid(ui::GridControl* grid) {
    const QString arquivo = EscolheArquivoExportacao();
    if (arquivo.isEmpty()) return;
    const QFileInfo info(arquivo);
    const QString extensao = info.suffix().toUpper();
    // The suffix is compared in upper case, so "Rel.XLSX" passes; anything else throws before a
    // file is written.
    if (extensao != u"XLS" && extensao != u"XLSX") throw std::runtime_error("Extensão de arquivo não suportada!");
    // The name is rebuilt with a lower-case extension, so "C:/x/Rel.XLSX" is written as
    // "C:/x/Rel.xlsx".
    const QString destino = info.path() + u'/' + info.completeBaseName() + u'.' + extensao.toLower();
    const platform::ExportTable tabela = TabelaExportacao(*grid);
    if (extensao == u"XLS") platform::ExportToXls(tabela, destino);
    else platform::ExportToXlsx(tabela, destino);
    ui::dialogs().message(ui::MessageKind::Information, QStringLiteral("Exportação do grid concluída."));
}

QString NomeEstacao() {
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString limpo = cliente.trimmed();
    // ClientName is used only when it looks meaningful: blank, "Console", "MS Sans Serif", three
    // characters or fewer after trimming, or containing '?' or the other character tested here all
    // fall back to the host name.
    const bool usaComputador = limpo.isEmpty() || limpo == u"Console" || limpo == u"MS Sans Serif" || limpo.size() <= 3 ||
                               cliente.contains(u'?') || cliente.contains(QChar(0xFF));
    // The host name is cut to 15 characters; an accepted ClientName is kept untrimmed, spaces
    // included.
    QString nome = usaComputador ? QSysInfo::machineHostName().left(15) : cliente;
    // Only a to z become capitals; other characters are unchanged.
    for (QChar& c : nome)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
    return nome;
}

}  // namespace kavri
