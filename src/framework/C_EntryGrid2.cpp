/*
 * Runs the older browse window over a descendant's query. At show it records the filtered query's
 * SQL text, reads the rights and opens MainTable. The filter dialog and title clicks then rewrite
 * MainTableFiltro's SQL, while AtualizaValueFields reads one row back through the recorded text.
 * Filtra and OnCliqueTitulo share the remembered sort, so the column of the last title click is
 * what the next filter dialog proposes.
 */
#include "C_EntryGrid2.h"

#include <QCoreApplication>
#include <stdexcept>

#include "TeclaEnter.h"
#include "U_FiltroGlobal.h"
#include "U_RotinasBD.h"
#include "db/SqlText.h"
#include "ui/WaitCursor.h"

namespace kavri {
namespace {

// The last ORDER BY marker outside every parenthesis, npos when none. A
// filtered text holds the first SQL, with its own marker, inside
// "SELECT * FROM ( ... ) X": cutting there would leave the parenthesis open.
std::size_t MarcadorExterno(const std::string& sql) {
    // One pass that keeps the last match. Quoted text is skipped whole, so a parenthesis or marker
    // inside a string literal neither changes the depth nor counts. In a text holding a marker
    // inside the parentheses and another after X, only the second, at depth 0, is returned.
    std::size_t achado = std::string::npos;
    int nivel = 0;
    char aspas = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (aspas) {
            if (c == aspas) aspas = 0;
        } else if (c == '\'' || c == '"') {
            aspas = c;
        } else if (c == '(') {
            ++nivel;
        } else if (c == ')') {
            --nivel;
        } else if (nivel == 0 && sql.compare(i, db::kClausulaOrderBy.size(), db::kClausulaOrderBy) == 0) {
            achado = i;
        }
    }
    return achado;
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_EntryGridBase(parent, Estilo{}, QStringLiteral("Fechar a tela")) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    // The print button starts disabled; Permissoes1 joins the base's context menu after Sair1.
    B_Print->setEnabled(false);
    Permissoes1 = PopupMenu1->addAction(QStringLiteral("Permissões"));
    Permissoes1->setObjectName(QStringLiteral("Permissoes1"));
    mostrada_ = new ui::DataSource(this);
}

TF_EntryGrid2::~TF_EntryGrid2() {
    if (db::Query* q = mostrada_->DataSet()) q->Close();
}

void TF_EntryGrid2::FormShow() {
    // MainTable must be set by the descendant by now. The filter query's text is captured before
    // anything is opened, and both the filter dialog and AtualizaValueFields start from it.
    mostrada_->SetDataSet(MainTable);
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    // Pending events other than user input are handled before the rights are read; clicks and keys
    // wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // If reading the rights throws, AplicaDireitos has still run and MainTable stays closed.
    LeDireitos([this] { AplicaDireitos(); });
    MainTable->Open();
}

void TF_EntryGrid2::AplicaDireitos() {
    B_Novo->setEnabled(!NO_Insert);
    // Without the update right, Altera stays enabled but its caption reads Visualiza.
    B_Altera->setText(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    SincronizaMenu();
}

bool TF_EntryGrid2::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::SempreProximo); }

void TF_EntryGrid2::B_FiltroClick() { Filtra(false, ULTIMA_CONDICAO_EXTRA); }

void TF_EntryGrid2::AplicaFiltro(const QString& condicaoExtra) { Filtra(true, condicaoExtra); }

void TF_EntryGrid2::Filtra(bool oculto, const QString& condicaoExtra) {
    const std::string atual = MainTableFiltro->SQL().Text();
    std::string sql;
    QString criterio, ordem, extra;
    std::vector<ValorParametro> parametros;
    {
        // The dialog lives only in this block: its results are copied out and the dialog is
        // destroyed before MainTableFiltro is closed or rewritten.
        TF_FiltroGlobal dialogo(this);
        dialogo.SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo.MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
        dialogo.CONDICAO_EXTRA = condicaoExtra.toStdString();
        dialogo.SetOrdemEscolhida(ULTIMO_ORDER_BY_Filtro);
        sql = dialogo.Filtro(*MainTableFiltro, oculto);
        criterio = dialogo.MemoWhere->toPlainText();
        ordem = dialogo.OrdemEscolhida();
        extra = QString::fromStdString(dialogo.CONDICAO_EXTRA);
        parametros = dialogo.ParametersValues;
    }
    // Compared as the query holds it, line by line, and exactly: a criterion
    // changed only in a value's letter case is a change.
    db::SqlLines devolvida;
    devolvida.SetText(sql);
    // An unchanged text returns here, leaving the remembered criterion, sort and extra condition
    // and the open query untouched.
    if (devolvida.Text() == atual) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only the hidden run stores its extra condition; the button's run passes
    // ULTIMA_CONDICAO_EXTRA in itself.
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
    ui::WaitCursor espera;
    // Closed before the text changes and reopened only after the parameters are set; a value for a
    // name the new SQL does not declare is skipped.
    MainTableFiltro->Close();
    MainTableFiltro->SQL().SetText(sql);
    for (const ValorParametro& p : parametros)
        if (db::Param* alvo = MainTableFiltro->FindParam(p.nome)) {
            // The parameter takes the value's type through SetNull before the value itself is set.
            alvo->SetNull(p.tipo);
            alvo->SetValue(p.valor);
        }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_PrintClick() {
    ImprimeListagem(QStringLiteral("Listagem ") + windowTitle(), true);
}

void TF_EntryGrid2::OnCliqueTitulo(ui::QueryTableView* grid, int column) {
    db::Query* q = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
    const db::Field* f = grid->Model() ? grid->Model()->field(column) : nullptr;
    if (!q || !f) return;
    ui::WaitCursor espera;
    const std::string coluna = db::QuoteIdentifier(f->FieldName());
    std::string sql = q->SQL().Text();
    // The direction is descending only when the text already sorts by this column ascending;
    // otherwise, including a sort by another column, it starts ascending.
    const std::string_view direcao =
        sql.find("ORDER BY " + coluna + std::string(db::kOrderAsc)) != std::string::npos ? db::kOrderDesc : db::kOrderAsc;
    // For example, the first click on column C of SELECT a FROM t finds no outer marker. The text
    // is wrapped as SELECT * FROM (...) X, followed by the marker and ORDER BY C ascending. A
    // second click finds that ascending order, cuts at the outer marker and appends ORDER BY C
    // descending, so the text is wrapped only once.
    if (const std::size_t marca = MarcadorExterno(sql); marca != std::string::npos)
        sql.erase(marca);
    else
        sql = "SELECT * FROM (\n" + sql + ") X\n";
    sql += std::string(db::kClausulaOrderBy) + "\nORDER BY " + coluna + std::string(direcao);
    q->Close();
    q->SQL().SetText(sql);
    q->Open();
    // Stored quoted, as the order the next filter dialog proposes.
    if (q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = QString::fromStdString(coluna);
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& chave) {
    const db::Field& campo = MainTable->FieldByName(chave);
    // The server's row over the current one would drop the user's changes.
    if (MainTable->State() != db::DataSetState::Browse || MainTable->GetUpdateStatus() != db::UpdateStatus::Unmodified)
        throw std::logic_error("AtualizaValueFields: o registro atual de " + MainTable->Name + " tem alterações não gravadas");
    db::Query q(kDataBase);
    q.Name = "Q_AtualizaValueFields";
    // The text recorded at show is read again, so the row is looked up by its key alone, whatever
    // filter or sort MainTable holds now.
    q.SQL().SetText("SELECT * FROM (\n" + SQL_INICIAL_Filtro + ") X\nWHERE " + db::QuoteIdentifier(campo.FieldName()) +
                    " = :pChaveUnica");
    // Bound by name: the first SQL's parameters are MainTable's.
    for (int i = 0; i < q.ParamCount(); ++i)
        if (const db::Param* origem = MainTable->FindParam(q.ParamAt(i).Name())) {
            q.ParamAt(i).SetNull(origem->DataType());
            q.ParamAt(i).SetValue(origem->AsValue());
        }
    // Set after the copied parameters, from the current row's key value, typed as the key field.
    db::Param& valorChave = q.ParamByName("pChaveUnica");
    valorChave.SetNull(campo.DataType());
    valorChave.SetValue(campo.AsValue());
    q.Open();
    // Only the current row changes, and nothing is written: other rows' pending edits stay pending.
    if (!q.IsEmpty()) MainTable->RefreshRowFrom(q, db::RowMatch::ByPosition);
}

}  // namespace kavri
