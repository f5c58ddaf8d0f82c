// The title editor's origin group, currency field, value conversion and the
// "Conversão" tab. Unlinking the entry invoices when the origin leaves them
// waits for the title's save, so a discarded title keeps its invoices.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Regras.h"
#include "framework/Manipuladores.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/DBText.h"

namespace kavri {
namespace {

// Index search list; the code is its second column.
constexpr const char* kSqlIndices = R"(SELECT descricao AS "Descricao", codigo_indice AS "Código"
  FROM kavri_fin.indice)";

// Builds a single text: the server's date, " - ", and the index's rate for that date with three
// decimals.
constexpr const char* kSqlCotacaoDia = R"(/*PRG #4044*/
SELECT to_char(kavri.sysdate()::date, 'DD/MM/YYYY') || ' - ' ||
       to_char(kavri_fin.valor_indice(:codigo_indice, kavri.sysdate()::date), 'FM9990D000') AS cotacao_dia)";

// A contract title keeps its own exchange value; any other takes the day's rate.
constexpr const char* kSqlCotacao = R"(/*PRG #4044*/
SELECT CASE WHEN :ORIGEM = 'T' THEN CAST(:VALOR AS numeric)
            ELSE kavri_fin.valor_indice(:CODIGO_INDICE, CAST(:HOJE AS date)) END AS valor_cambio,
       kavri_fin.valor_indice(:CODIGO_INDICE, CAST(:HOJE AS date)) AS cotacao_hoje)";

// DesvinculaNotas runs this and then the delete below with the same title key: first the title
// loses its entry-invoice link, then that invoice's due dates for the title are removed.
constexpr const char* kSqlDesvinculaTitulo = R"(/*PRG #4044*/
UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar = :chave)";
constexpr const char* kSqlDesvinculaVencimentos = R"(/*PRG #4044*/
DELETE FROM kavri_mat.vencimentos_nota WHERE sequencial_titulo_pagar = :chave)";

// One line per item of the conversion: the titles it came from.
constexpr const char* kSqlConversaoOrigem = R"(/*PRG #4044*/
SELECT t.sequencial_titulo_pagar AS "Chave", f.razao_social AS "Fornecedor", t.data_emissao AS "Emissão",
       t.data_vencimento AS "Vencimento", i.valor AS "Valor", t.codigo_empresa_local AS "Local",
       t.codigo_empresa AS "Empresa", t.numero_titulo AS "Número Título", c.sequencial_conversao AS "Conversão",
       c.data AS "Data", e.codigo_especie AS "Esp"
  FROM kavri_fin.conversao_titulo_pagar c
  JOIN kavri_fin.item_conversao_pagar i ON i.sequencial_conversao = c.sequencial_conversao
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_origem
                               AND t.codigo_empresa = c.codigo_empresa
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE c.sequencial_conversao = :SEQUENCIAL_CONVERSAO
 ORDER BY t.sequencial_titulo_pagar)";

// One line per title the conversion made.
constexpr const char* kSqlConversaoDestino = R"(/*PRG #4044*/
SELECT t.sequencial_titulo_pagar AS "Chave", f.razao_social AS "Fornecedor", t.data_emissao AS "Emissão",
       t.data_vencimento AS "Vencimento", t.valor AS "Valor", t.codigo_empresa_local AS "Local",
       t.codigo_empresa AS "Empresa", t.numero_titulo AS "Número Título", c.sequencial_conversao AS "Conversão",
       c.data AS "Data", e.codigo_especie AS "Esp"
  FROM kavri_fin.conversao_titulo_pagar c
  JOIN kavri_fin.item_conversao_pagar i ON i.sequencial_conversao = c.sequencial_conversao
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_destino
                               AND t.codigo_empresa = c.codigo_empresa
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE c.sequencial_conversao = :SEQUENCIAL_CONVERSAO
 GROUP BY t.sequencial_titulo_pagar, f.razao_social, t.data_emissao, t.data_vencimento, t.valor,
          t.codigo_empresa_local, t.codigo_empresa, t.numero_titulo, c.sequencial_conversao, c.data, e.codigo_especie
 ORDER BY t.sequencial_titulo_pagar)";

// A title can be the origin or the destination of a conversion; only the first conversion found is
// used.
constexpr const char* kSqlSequencialConversao = R"(/*PRG #4044*/
SELECT sequencial_conversao FROM kavri_fin.item_conversao_pagar
 WHERE sequencial_titulo_origem = :chave OR sequencial_titulo_destino = :chave
 LIMIT 1)";

const QString kExcluiNotas = QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");

// Read-only grid with eight columns, each using the same text as header and field name.
ui::DBGrid* gradeConversao(QWidget* pai, const char* nome, ui::DataSource* fonte) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->SetDataSource(fonte);
    g->setReadOnly(true);
    for (const char* c : {"Local", "Empresa", "Chave", "Esp", "Número Título", "Emissão", "Vencimento", "Valor"})
        g->Model()->addColumn(ui::ColumnOf(QString::fromUtf8(c), QString::fromUtf8(c)));
    return g;
}

}  // namespace

// Must run before the queries open, because Q_Cotacao gets its parameters in the BeforeOpen
// handler set here.
void TF_Titulo_Pagar_Detalhe::MontaOrigem() {
    Q_Cotacao.Name = "Q_Cotacao";
    Q_ConversaoOrigem.Name = "Q_ConversaoOrigem";
    Q_ConversaoDestino.Name = "Q_ConversaoDestino";
    for (db::Query* q : {&Q_Cotacao, &Q_ConversaoOrigem, &Q_ConversaoDestino}) q->SetDatabaseName(kDataBase);
    Q_Cotacao.SQL().SetText(kSqlCotacao);
    Q_ConversaoOrigem.SQL().SetText(kSqlConversaoOrigem);
    Q_ConversaoDestino.SQL().SetText(kSqlConversaoDestino);
    Q_Cotacao.BeforeOpen = [this](db::Query&) { Q_CotacaoBeforeOpen(); };
    Q_Cotacao.AfterOpen = [](db::Query& q) {
        for (const char* c : {"VALOR_CAMBIO", "COTACAO_HOJE"}) q.FieldByName(c).DisplayFormat = ",0.00";
    };
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->AfterOpen = [](db::Query& c) { c.FieldByName("Valor").DisplayFormat = ",0.00;-,0.00"; };

    auto* v = new QVBoxLayout(tbs_Conversao);
    // The current destination line's conversion, its date and value.
    auto* atual = new QHBoxLayout;
    // One data source serves both the text row and the destination grid, so the conversion, date
    // and value shown follow the grid's current row.
    auto* DS_ConversaoDestino = new ui::DataSource(this, &Q_ConversaoDestino);
    for (const char* campo : {"Conversão", "Data", "Valor"}) {
        auto* texto = new ui::DBText(tbs_Conversao);
        texto->setObjectName(QStringLiteral("DBTextDestino") + QString::fromUtf8(campo));
        texto->SetDataSource(DS_ConversaoDestino);
        texto->SetDataField(QString::fromUtf8(campo));
        auto* rotulo = new QLabel(QString::fromUtf8(campo), tbs_Conversao);
        rotulo->setBuddy(texto);
        atual->addWidget(rotulo);
        atual->addWidget(texto);
        atual->addSpacing(16);
    }
    atual->addStretch();
    v->addLayout(atual);
    auto* origem = new QGroupBox(QStringLiteral("Origem"), tbs_Conversao);
    auto* destino = new QGroupBox(QStringLiteral("Destino"), tbs_Conversao);
    dbg_Origem = gradeConversao(origem, "dbg_Origem", new ui::DataSource(this, &Q_ConversaoOrigem));
    dbg_Destino = gradeConversao(destino, "dbg_Destino", DS_ConversaoDestino);
    for (auto [grupo, grade] : {std::pair{origem, dbg_Origem}, {destino, dbg_Destino}}) {
        (new QVBoxLayout(grupo))->addWidget(grade);
        v->addWidget(grupo);
        // The shown title's line in navy and bold, in whichever grid holds it.
        grade->Model()->OnCellStyle = [this, grade](int row, int, ui::CellStyle& estilo) {
            estilo.Bold = EhOTituloMostrado(*grade, row);
            estilo.TextColour = estilo.Bold ? QColor(0, 0, 128) : QColor(Qt::black);
        };
    }

    new TPesquisaCampo(DBEdit4, b_indice, PesquisaGlobal(kSqlIndices, 2, false));
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    DBEdit7->OnExit = [this] { DBEdit7Exit(); };
    // Leaving DBEdit3 also reruns the cost and conversion recalculation.
    DBEdit3->OnExit = [this] { DBEdit7Exit(); };
    // The index on entry is kept so that a refused change in RG_OrigemClick can put it back.
    RG_Origem->OnEnter = [this] { oldOrigem = RG_Origem->ItemIndex(); };
    RG_Origem->OnExit = [this] { RG_OrigemExit(); };
    // Change runs first, so the tab and fields already match the new origin when Click decides
    // whether linked invoices must be dropped.
    ui::connectGuarded(RG_Origem, &ui::CustomRadioGroup::itemChosen, this, [this] {
        RG_OrigemChange();
        RG_OrigemClick();
    });
}

// The unlink a changed origin asked for is written in the title's own save.
void TF_Titulo_Pagar_Detalhe::LigaDesvinculoDeNotas() {
    // The earlier commit handler is kept and called first, then phase 0 writes the unlink; when
    // desvinculaNotas_ is false the database is left alone.
    OnCommit = [this, anterior = OnCommit](int fase) {
        if (anterior) anterior(fase);
        if (fase == 0 && desvinculaNotas_) DesvinculaNotas();
    };
}

bool TF_Titulo_Pagar_Detalhe::EhOTituloMostrado(const ui::DBGrid& grade, int row) const {
    const db::Query* q = grade.Model()->DataSet();
    // An inactive grid query, an out-of-range row or an inactive main table count as "not shown".
    if (!q || !q->Active() || row < 0 || row >= q->RecordCount() || !MainTable->Active()) return false;
    return db::SameValue(q->ValueAt(row, q->FieldByName("Chave").Index()), Chave());
}

QString TF_Titulo_Pagar_Detalhe::ValorOrigem() const {
    const int i = RG_Origem->ItemIndex();
    // No selection (index -1) gives an empty string, as does an index past the end of Values.
    return i < 0 ? QString() : RG_Origem->Values.value(i);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange() {
    MostraAbaNotaEntrada(ValorOrigem());
    MostraCamposDaOrigem();
}

void TF_Titulo_Pagar_Detalhe::MostraCamposDaOrigem() {
    const QString origem = ValorOrigem();
    // The contract fields appear only for origin "T" with CONTRATO_CAMBIO equal to 0; the document
    // fields appear only for origin "C".
    const bool contrato = origem == u"T" && MainTable->FieldByName("CONTRATO_CAMBIO").AsInteger() == 0;
    for (QWidget* c : {static_cast<QWidget*>(Label40), static_cast<QWidget*>(DBEdit18), static_cast<QWidget*>(B_Contrato)})
        c->setVisible(contrato);
    for (QWidget* c : {static_cast<QWidget*>(lblDocumento), static_cast<QWidget*>(dbdtDocumento),
                       static_cast<QWidget*>(b_Matricula)})
        c->setVisible(origem == u"C");
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick() {
    const int posicao = RG_Origem->ItemIndex();
    // Positions 0 to 2 are origins with entry invoices: they show the invoice tab and lock
    // DBEdit20.
    const bool comNota = posicao == 0 || posicao == 1 || posicao == 2;
    MostraAba(TabSheet6, comNota);
    DBEdit20->setEnabled(!comNota);
    // Position 0 is stored as "M" in ORIGEM.
    if (posicao == 0 && Editando()) MainTable->FieldByName("ORIGEM").SetAsString("M");
    if (MainTable->State() == db::DataSetState::Edit) AplicaRegraEmpresa();
    for (QWidget* c : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit20)})
        Pinta(c, c->isEnabled() ? clWindow : clBtnFace);
    DefineLocalCobranca();
    // Confirmation is asked only when moving to a position past 2 while linked invoices are open
    // and non-empty.
    if (posicao <= 2 || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
    if (ui::dialogs().message(ui::MessageKind::Warning, kExcluiNotas, ui::MessageButtons::YesNo) == ui::Answer::Yes) {
        // Yes only raises the flag and hides the invoices; the database changes at commit, so
        // discarding the title keeps the link.
        desvinculaNotas_ = true;
        Q_NotaEntrada.Close();  // shown unlinked; written by the save
        return;
    }
    // No puts back the index from entry and, while editing, the matching ORIGEM value.
    RG_Origem->SetItemIndex(oldOrigem);
    if (oldOrigem >= 0 && Editando()) MainTable->FieldByName("ORIGEM").SetAsString(RG_Origem->Values.value(oldOrigem).toStdString());
    RG_Origem->update();
    RG_Origem->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe::DesvinculaNotas() {
    // Each statement runs in its own query with the same title key, in the order listed.
    for (const char* sql : {kSqlDesvinculaTitulo, kSqlDesvinculaVencimentos}) {
        db::Query q(kDataBase);
        q.SQL().SetText(sql);
        q.ParamByName("chave").SetValue(Chave());
        q.ExecSQL();
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit() {
    if (ValorOrigem() == u"T" && MainTable->FieldByName("CONTRATO_CAMBIO").AsInteger() == 0)
        DBEdit18->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit() {
    db::Query& t = *MainTable;
    if (Editando()) {
        // While editing, an empty code warns and returns focus; otherwise the index description is
        // looked up, and a missing one becomes an empty string.
        if (!DBEdit4->text().trimmed().isEmpty()) {
            const db::Value descricao =
                BuscaValor("kavri_fin.indice", "descricao", "codigo_indice", "", t.FieldByName("CODIGO_INDICE").AsValue());
            t.FieldByName("DESCRICAO_INDICE").SetAsString(db::IsNull(descricao) ? "" : db::ToText(descricao));
        } else {
            ui::dialogs().message(ui::MessageKind::Warning, QStringLiteral("Moeda Inválida"));
            DBEdit4->setFocus(Qt::OtherFocusReason);
        }
        // The four charge fields take VALOR's display format, so they show the chosen currency's
        // format.
        const std::string formato = t.FieldByName("VALOR").DisplayFormat;
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) t.FieldByName(c).DisplayFormat = formato;
    }
    const db::Value indice = t.FieldByName("CODIGO_INDICE").AsValue();
    const bool cotacaoDia = TemCotacaoDia(indice);
    if (cotacaoDia) {
        db::Query q(kDataBase);
        q.SQL().SetText(kSqlCotacaoDia);
        q.ParamByName("codigo_indice").SetValue(indice);
        q.Open();
        // The day's rate is stored only while editing, but its label and text are shown whenever
        // the index has one.
        if (Editando()) t.FieldByName("COTACAO_DIA").SetValue(q.FieldAt(0).AsValue());
    }
    Label45->setVisible(cotacaoDia);
    DBText28->setVisible(cotacaoDia);
    AtualizaPainelFechamentoCambio();
    MostraPaineisDaMoeda();
}

void TF_Titulo_Pagar_Detalhe::Q_CotacaoBeforeOpen() {
    const db::Query& t = *MainTable;
    // The emission date serves as "today" for the rate, and the origin decides whether the title's
    // own exchange value is kept.
    Q_Cotacao.ParamByName("ORIGEM").SetAsString(ValorOrigem().toStdString());
    Q_Cotacao.ParamByName("VALOR").SetValue(t.FieldByName("VALOR_CAMBIO").AsValue());
    Q_Cotacao.ParamByName("HOJE").SetValue(t.FieldByName("DATA_EMISSAO").AsValue());
    Q_Cotacao.ParamByName("CODIGO_INDICE").SetValue(t.FieldByName("CODIGO_INDICE").AsValue());
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit() {
    if (!Editando()) return;
    GeraCustoTituloPagar();
    dbMultaPercExit();
    dbMoraPercExit();
    db::Query& t = *MainTable;
    // Costs and penalties are recomputed in any edit, but the conversion below runs only while
    // inserting.
    if (t.State() != db::DataSetState::Insert) return;
    // Reopening makes BeforeOpen read the current origin, value, date and index again.
    Q_Cotacao.Close();
    Q_Cotacao.Open();
    const db::Value indice = t.FieldByName("CODIGO_INDICE").AsValue();
    const double taxa = CotacaoMoedaHoje(indice);
    const db::Money valor = t.FieldByName("VALOR").AsMoney();
    // The value times the rate, rounded to the nearest scaled unit and then to cents; 100.00 at
    // rate 5.25 gives 525.00.
    const db::Money convertido =
        db::Money::FromScaled(std::llround(double(valor.Scaled()) * taxa)).RoundedToCents();
    // With index 1 the converted amount goes to VALOR_TOTAL and the typed value to VALOR_TITULO;
    // any other index swaps them. VALOR_ATUALIZADO always gets the converted amount and
    // VALOR_ABERTO the typed one.
    const bool moedaUm = db::ToInteger(indice) == 1;
    t.FieldByName("VALOR_TOTAL").SetAsMoney(moedaUm ? convertido : valor);
    t.FieldByName("VALOR_TITULO").SetAsMoney(moedaUm ? valor : convertido);
    t.FieldByName("VALOR_ATUALIZADO").SetAsMoney(convertido);
    t.FieldByName("VALOR_ABERTO").SetAsMoney(valor);
    t.FieldByName("VALOR_CAMBIO").SetValue(Q_Cotacao.FieldByName("VALOR_CAMBIO").AsValue());
    t.FieldByName("COTACAO_HOJE").SetValue(Q_Cotacao.FieldByName("COTACAO_HOJE").AsValue());
}

void TF_Titulo_Pagar_Detalhe::AbreConversao() {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlSequencialConversao);
    q.ParamByName("chave").SetValue(Chave());
    q.Open();
    // With no conversion, key 0 is used, both grids open empty and the tab is hidden.
    const db::Value conversao = q.IsEmpty() ? db::Value(std::int64_t(0)) : q.FieldAt(0).AsValue();
    for (db::Query* c : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        c->Close();
        c->ParamByName("SEQUENCIAL_CONVERSAO").SetValue(conversao);
        c->Open();
    }
    MostraAba(tbs_Conversao, !Q_ConversaoDestino.IsEmpty());
}

}  // namespace kavri
