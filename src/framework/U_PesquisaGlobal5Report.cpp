#include "U_PesquisaGlobal5Report.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <stdexcept>

#include "db/SqlText.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/TitleSort.h"

namespace kavri {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr int kColunasGrade = 11;  // the tick column, nine data columns and the active flag
constexpr const char* kSel = "SEL";

const QString kInformeSituacao = QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");

bool mesmoNome(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaOperadores(parent, Estilo{{70, 26}, true, false},
                            {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                             QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                             QStringLiteral(">="), QStringLiteral("<>")},
                            QStringLiteral("&Localizar"), QStringLiteral("Localizar")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    // Ticks stay in memory: cached updates and no update statements.
    Query.SetCachedUpdates(true);

    DBGrid1->hide();
    cxGrid1 = new ui::GridControl(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(DataSource1);
    cxGrid1DBTableView1 = cxGrid1->View();
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < kColunasGrade; ++i) {
        ui::GridColumn c;
        c.ReadOnly = i != grdColunSelecionado;
        c.Check = i == grdColunSelecionado;
        c.Visible = i != grdAtivo;
        cxGrid1->AddColumn(c);
    }
    QPalette cores = cxGrid1DBTableView1->palette();
    cores.setColor(QPalette::Highlight, QColor(10, 36, 106));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid1DBTableView1->setPalette(cores);
    cxGrid1DBTableView1->addAction(OK1);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(cxGrid1DBTableView1->viewport()->mapToGlobal(p)); });

    pnlAtivo = new QFrame(Panel_Client);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch();

    pnlMultiplasSelecao = new QFrame(Panel_Client);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto botao = [this](const char* nome, const QString& legenda) {
        auto* b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(legenda);
        b->setToolTip(legenda);
        b->setAutoRaise(true);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = botao("b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = botao("b_InverterSelecao", QStringLiteral("Inverter Seleção"));
    auto* selecao = new QHBoxLayout(pnlMultiplasSelecao);
    for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) selecao->addWidget(b);
    selecao->addStretch();

    auto* layout = static_cast<QVBoxLayout*>(Panel_Client->layout());
    layout->insertWidget(1, pnlAtivo);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(pnlMultiplasSelecao);

    ui::connectGuarded(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(chkAtivos, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(chkInativos, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
    ui::connectGuarded(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this, [this] { cxGrid1DblClick(); });
    ui::connectGuarded(cxGrid1DBTableView1, &ui::QueryTableView::TitleClick, this, [this](int c) { DBGrid1TitleClick(c); });
    ui::connectGuarded(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    ui::connectGuarded(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    ui::connectGuarded(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(); });
    OnShow = [this] {
        Word_Search->setFocus();
        Word_Search->selectAll();
    };
    OnClose = [this](CloseAction&) {
        if (result() != QDialog::Accepted) LimpaParametros();
    };
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::MontaConsulta() {
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add("SELECT T.*  FROM (");
    Query.SQL().Add(parametrosPesquisa.Sql);
    Query.SQL().Add(") T ");
    Query.SQL().Add(std::string(db::kClausulaWhere));
    Query.SQL().Add(std::string(db::kClausulaOrderBy));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> resultado;
    try {
        const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        cxGrid1->Column(grdColunSelecionado).Visible = multipla;
        MontaConsulta();
        Query.Open();
        // The active-row filter needs a column of that name; ATIVO inside another word or a literal is not one.
        if (parametrosPesquisa.nomeCampoAtivo.empty() && Query.FindField("ATIVO"))
            parametrosPesquisa.nomeCampoAtivo = "ATIVO";
        const bool ativo = !parametrosPesquisa.nomeCampoAtivo.empty();
        pnlAtivo->setVisible(ativo);
        chkAtivos->setVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
        chkInativos->setVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
        Panel1->setVisible(true);
        B_Localiza->setVisible(true);
        Pesquisar1->setEnabled(true);
        VinculaColunas();
        ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField - 1);
        ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator - 1);
        palavraEmUso_ = true;

        chkInativos->setChecked(false);
        chkAtivos->setChecked(true);
        setResult(QDialog::Rejected);
        // The list opens filtered by the word left from the last call; one row found is the choice.
        ui::guarded(this, [this] { B_LocalizaClick(); });
        const bool ok = result() == QDialog::Accepted || Exibe();
        if (ok) resultado = Resultado();
    } catch (const std::exception&) {
        resultado.reset();
    }
    Query.Close();
    LimpaParametros();
    return resultado;
}

void TF_PesquisaGlobal5Report::VinculaColunas() {
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    const int desvio = multipla ? 0 : 1;
    if (Query.FieldCount() + desvio > kColunasGrade)
        throw std::runtime_error("TF_PesquisaGlobal5Report: the result has more columns than the grid holds");
    ComboBox1->clear();
    for (int i = 0; i < Query.FieldCount(); ++i) ComboBox1->addItem(QString::fromStdString(Query.FieldAt(i).FieldName()));
    for (int g = grdColunSelecionado + 1; g < grdAtivo; ++g) {
        cxGrid1->Column(g).FieldName.clear();
        cxGrid1->Column(g).Visible = true;
    }
    for (int i = 0; i < Query.FieldCount(); ++i) {
        if (i + desvio == grdAtivo) continue;
        cxGrid1->Column(i + desvio).FieldName = QString::fromStdString(Query.FieldAt(i).FieldName());
    }
    cxGrid1->Column(grdAtivo).FieldName = QString::fromStdString(parametrosPesquisa.nomeCampoAtivo);
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (mesmoNome(ComboBox1->itemText(i).toStdString(), parametrosPesquisa.nomeCampoAtivo)) ComboBox1->removeItem(i);
    for (int g = ComboBox1->count() + desvio; g < grdAtivo; ++g) cxGrid1->Column(g).Visible = false;
    if (multipla) cxGrid1->Column(grdColunSelecionado).Caption = QStringLiteral(" ");
    melhorLargura_ = ComboBox1->count() > 3;
    cxGrid1DBTableView1->horizontalHeader()->setSectionResizeMode(melhorLargura_ ? QHeaderView::Interactive
                                                                                 : QHeaderView::Stretch);
    if (multipla)
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (mesmoNome(ComboBox1->itemText(i).toStdString(), kSel)) ComboBox1->removeItem(i);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    const bool ativo = !pnlAtivo->isHidden();
    if (ativo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::dialogs().message(ui::MessageKind::Information, kInformeSituacao);
        return;
    }
    MontaConsulta();
    MontaPesquisa();
    if (ativo) {
        std::string filtro;
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            filtro = " AND " + parametrosPesquisa.nomeCampoAtivo + " = 1 ";
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            filtro = " AND " + parametrosPesquisa.nomeCampoAtivo + " = 0 ";
        Query.SQL().Add(filtro);
    }
    Query.Open();
    if (melhorLargura_) cxGrid1->ApplyBestFit();
    if (Query.IsEmpty()) return;
    Query.First();
    if (Query.RecordCount() == 1) B_OK->click();
}

void TF_PesquisaGlobal5Report::Localizar1Click() {
    B_LocalizaClick();
    cxGrid1DBTableView1->setFocus();
}

void TF_PesquisaGlobal5Report::DBGrid1TitleClick(int column) {
    if (const db::Field* campo = cxGrid1->Model()->field(column)) ui::SortByTitleClick(Query, campo->FieldName());
}

void TF_PesquisaGlobal5Report::cxGrid1DblClick() {
    if (!Query.Active() || Query.IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.Edit();
        Query.FieldByName(kSel).SetValue(db::Value(std::int64_t{1}));
        Query.Post();
    }
    B_OK->click();
}

void TF_PesquisaGlobal5Report::MarcaTodos(const std::function<int(int)>& novo) {
    if (!Query.Active() || Query.IsEmpty()) return;
    const db::Bookmark marca = Query.GetBookmark();
    Query.DisableControls();
    for (Query.First(); !Query.Eof(); Query.Next()) {
        db::Field& sel = Query.FieldByName(kSel);
        const int atual = static_cast<int>(sel.AsInteger());
        Query.Edit();
        sel.SetValue(db::Value(std::int64_t{novo(atual)}));
        Query.Post();
    }
    Query.GotoBookmark(marca);
    Query.EnableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { MarcaTodos([](int) { return 1; }); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { MarcaTodos([](int) { return 0; }); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { MarcaTodos([](int atual) { return atual == 1 ? 0 : 1; }); }

QStringList TF_PesquisaGlobal5Report::Resultado() const {
    QStringList lista;
    const auto linhaInteira = [&] {
        for (int i = 0; i < Query.FieldCount(); ++i) lista << QString::fromStdString(Query.FieldAt(i).AsString());
    };
    if (!parametrosPesquisa.utilizaMultiplasSelecao || Query.RecordCount() == 1) {
        if (!Query.IsEmpty()) linhaInteira();
        return lista;
    }
    const int sel = Query.FieldByName(kSel).Index();
    for (int row = 0; row < Query.RecordCount(); ++row)
        if (db::ToInteger(Query.ValueAt(row, sel)) == 1)
            lista << QString::fromStdString(db::ToText(Query.ValueAt(row, parametrosPesquisa.ResultField)));
    return lista;
}

bool TF_PesquisaGlobal5Report::Inativa(int row) const {
    const db::Field* flag = Query.FindField(parametrosPesquisa.nomeCampoAtivo);
    if (!flag) return false;
    const db::Value& v = Query.ValueAt(row, flag->Index());
    return db::IsNull(v) || db::ToInteger(v) != 1;
}

}  // namespace kavri
