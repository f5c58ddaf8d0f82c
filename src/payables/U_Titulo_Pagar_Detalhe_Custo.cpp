/*
 * Edits one cost distribution row of the payable title, the detail's Q_Custo_Titulo_Pagar, and
 * shows the detail's distributed and to-distribute totals. Commitment, cost object and accounting
 * history each pair a typed code with a search button. The searches list rows from SQL, and the
 * exit handlers check a typed code by running that same SQL with the same bindings through
 * NaLista, then fill the description. In the mode Unificado() reports, the commitment field takes
 * an account code, and Q_ContaContabil, reopened by verifica_conta_contabil, decides whether the
 * object is filled and locked, left free or cleared.
 */
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "U_Titulo_Pagar_Detalhe.h"
#include "framework/Manipuladores.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/Dialogs.h"

namespace kavri {
namespace {

// The account of the unified chart numbered as the commitment, of the company or of one it is a branch of.
constexpr const char* kSqlContaContabil = R"(/*PRG #4046*/
SELECT :codigo_empenho::numeric AS codigo_empenho, coalesce(cc.possui_centro_custo, 0) AS possui_centro_custo,
       (SELECT count(*) FROM kavri_fis.conta_contabil_objeto_custo co
         WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil) AS possui_objeto_custo,
       (SELECT min(co.codigo_objeto_custo) FROM kavri_fis.conta_contabil_objeto_custo co
         WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil
        HAVING count(*) = 1) AS codigo_objeto_custo,
       cc.codigo_conta_contabil, cc.conta,
       (SELECT '(' || trim(o.codigo_objeto_custo::text) || ') ' || trim(o.descricao)
          FROM kavri_fis.conta_contabil_objeto_custo co
          JOIN kavri_ger.objeto_custo o ON o.codigo_objeto_custo = co.codigo_objeto_custo
         WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil
           AND (SELECT count(*) FROM kavri_fis.conta_contabil_objeto_custo c2
                 WHERE c2.codigo_conta_contabil = cc.codigo_conta_contabil) = 1) AS descricao
  FROM kavri_fis.conta_contabil cc
 WHERE cc.conta = :codigo_empenho::numeric
   AND (cc.codigo_empresa = :codigo_empresa::integer
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM kavri_fis.filial f
                                  WHERE f.codigo_empresa_filial = :codigo_empresa::integer))
 ORDER BY cc.codigo_conta_contabil
 LIMIT 1)";

// Active financial commitments of groups typed 'D' or 'I' whose code is an account, with no child
// accounts, of the company or of a company it is a branch of. The code column is named "Conta
// Contábil", the name NaLista filters on.
constexpr const char* kSqlEmpenhosUnificado = R"(/*PRG #4046*/
SELECT DISTINCT em.descricao AS "Descrição", em.codigo_empenho AS "Conta Contábil"
  FROM kavri_ger.empenho em
  JOIN kavri_ger.grupo_empenho g ON g.codigo_grupo_empenho = em.codigo_grupo_empenho
 WHERE g.tipo IN ('D', 'I') AND em.ativo = 1 AND em.tipo_empenho_financeiro = 1
   AND EXISTS (SELECT 1 FROM kavri_fis.conta_contabil cc
                WHERE cc.conta = em.codigo_empenho
                  AND (cc.codigo_empresa = :codigo_empresa::integer
                       OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM kavri_fis.filial f
                                                 WHERE f.codigo_empresa_filial = :codigo_empresa::integer))
                  AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0))";

// Only commitments linked, for the company, to a cost object of the employee whose username is the
// session user.
constexpr const char* kSqlEmpenhos = R"(/*PRG #4046*/
SELECT DISTINCT em.descricao AS "Descrição", em.codigo_empenho AS "Código Empenho"
  FROM kavri_ger.objeto_custo_funcionario c
  JOIN kavri_rh.funcionario f ON f.codigo_funcionario = c.codigo_funcionario AND f.username = session_user
  JOIN kavri_ger.empenho_conta ec ON ec.codigo_objeto_custo = c.codigo_objeto_custo
                                 AND ec.codigo_empresa = :codigo_empresa::integer
  JOIN kavri_ger.empenho em ON em.codigo_empenho = ec.codigo_empenho
  JOIN kavri_ger.grupo_empenho g ON g.codigo_grupo_empenho = em.codigo_grupo_empenho
 WHERE g.tipo IN ('D', 'I') AND em.ativo = 1 AND em.tipo_empenho_financeiro = 1)";

// When the account has at most one object, any active object of the session user is listed;
// otherwise only those linked to the account are.
constexpr const char* kSqlObjetosUnificado = R"(/*PRG #4046*/
SELECT o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
  FROM kavri_ger.objeto_custo o
  JOIN kavri_ger.objeto_custo_funcionario c ON c.codigo_objeto_custo = o.codigo_objeto_custo
  JOIN kavri_rh.funcionario f ON f.codigo_funcionario = c.codigo_funcionario AND f.username = session_user
 WHERE o.ativo = 1
   AND (:objetos_conta::integer <= 1
        OR EXISTS (SELECT 1 FROM kavri_fis.conta_contabil_objeto_custo co
                    WHERE co.codigo_objeto_custo = o.codigo_objeto_custo
                      AND co.codigo_conta_contabil = :codigo_conta_contabil::integer)))";

// Active objects of the session user that the commitment links to for the company.
constexpr const char* kSqlObjetos = R"(/*PRG #4046*/
SELECT o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
  FROM kavri_ger.objeto_custo o
  JOIN kavri_ger.objeto_custo_funcionario c ON c.codigo_objeto_custo = o.codigo_objeto_custo
  JOIN kavri_rh.funcionario f ON f.codigo_funcionario = c.codigo_funcionario AND f.username = session_user
 WHERE o.ativo = 1
   AND EXISTS (SELECT 1 FROM kavri_ger.empenho_conta ec
                WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo
                  AND ec.codigo_empenho = :codigo_empenho::numeric
                  AND ec.codigo_empresa = :codigo_empresa::integer))";

constexpr const char* kSqlHistoricos = R"(/*PRG #6101*/
SELECT codigo_historico AS "Código", descricao AS "Descrição" FROM kavri_fis.historico ORDER BY descricao)";

// The account a commitment posts to for the company and object; with "vinculo" only when the company's
// commitment links that object.
constexpr const char* kSqlContaDoObjeto = R"(/*PRG #4046*/
SELECT cc.conta::text || ' - ' || coalesce(cc.descricao, '') AS conta
  FROM kavri_fis.conta_contabil cc
 WHERE cc.conta = kavri_fin.procura_conta_empenho(:codigo_empenho::numeric, :codigo_empresa::numeric,
                                                  :codigo_objeto_custo::numeric)
   AND (NOT :vinculo::boolean
        OR EXISTS (SELECT 1 FROM kavri_ger.empenho_conta ec
                    WHERE ec.codigo_empenho = :codigo_empenho::numeric
                      AND ec.codigo_empresa = :codigo_empresa::integer
                      AND ec.codigo_objeto_custo = :codigo_objeto_custo::numeric))
 ORDER BY cc.codigo_conta_contabil
 LIMIT 1)";

// A commitment or a cost object as the cost grid shows it: "(code) description".
constexpr const char* kSqlEmpenhoMostrado = R"(/*PRG #4046*/
SELECT '(' || trim(codigo_empenho::text) || ') ' || trim(descricao) FROM kavri_ger.empenho
 WHERE codigo_empenho = :codigo::numeric)";

constexpr const char* kSqlObjetoMostrado = R"(/*PRG #4046*/
SELECT '(' || trim(codigo_objeto_custo::text) || ') ' || trim(descricao) FROM kavri_ger.objeto_custo
 WHERE codigo_objeto_custo = :codigo::numeric)";

// The history panel shows only when this parameter exists and equals 1.
constexpr const char* kSqlHistoricoPainel = R"(/*PRG #6101*/
SELECT valor_n FROM kavri_fis.parametro_contabil WHERE nome = 'p$_visualiza_historico_titulo_pagar')";

// kM13 and kM14 reject a commitment in unified and plain mode, kM15 and kM16 reject an object in
// those modes, and kM17 reports a blank commitment on save.
const QString kM13 = QStringLiteral(
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
    "módulo financeiro! Verifique o cadastro de Conta Contábil!");
const QString kM14 = QStringLiteral(
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
    "empenho financeiro! Verifique no cadastro de empenho!");
const QString kM15 = QStringLiteral(
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
    "pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!");
const QString kM16 = QStringLiteral(
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
    "pertencer a este empenho! Verifique no cadastro de empenho!");
const QString kM17 = QStringLiteral("Cadastre um empenho válido!");

bool emEdicao(const db::Query& q) {
    return q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert;
}

template <class Controle>
Controle* ligado(QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo) {
    auto* c = new Controle(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->SetDataSource(fonte);
    c->SetDataField(QString::fromLatin1(campo));
    return c;
}

// A code typed beside its description: it keeps the room a line edit asks
// for, whatever description fills the label next to it.
ui::DBEdit* codigo(QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo) {
    auto* c = ligado<ui::DBEdit>(pai, nome, fonte, campo);
    c->setMinimumWidth(c->sizeHint().width());
    return c;
}

QToolButton* busca(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

// The code and description as the grid shows them; NULL when there is no such row.
db::Value Mostrado(const char* sql, const db::Value& codigo) {
    db::Query q(kDataBase);
    q.SQL().SetText(sql);
    q.ParamByName("codigo").SetValue(codigo);
    q.Open();
    return q.IsEmpty() ? db::Value{} : q.FieldAt(0).AsValue();
}

// One row of the search list's own conditions for the typed code, the list's column "coluna".
bool NaLista(const char* sql, const char* coluna, const db::Value& codigo, const Vinculos& valores) {
    db::Query q(kDataBase);
    // Wraps the list SQL as a subquery and filters its quoted column. E.g. NaLista(kSqlEmpenhos,
    // "Código Empenho", 12, ...) runs SELECT 1 FROM (...) lista WHERE lista."Código Empenho" = 12,
    // so a code passes exactly when the search would list it.
    q.SQL().SetText(std::string("SELECT 1 FROM (") + sql + ") lista WHERE lista.\"" + coluna +
                    "\" = :codigo_lista::numeric");
    // Every parameter of the list must be bound here, since the subquery keeps all of the list's
    // own conditions.
    for (const Vinculo& v : valores) q.ParamByName(v.parametro).SetValue(v.valor);
    q.ParamByName("codigo_lista").SetValue(codigo);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid2(detalhe), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setWindowTitle(QStringLiteral("Distribuição Financeira"));
    Q_ContaContabil.Name = "Q_ContaContabil";
    Q_ContaContabil.SetDatabaseName(kDataBase);
    Q_ContaContabil.SQL().SetText(kSqlContaContabil);
    // Controls are built before the searches, which attach to them, and FormCreate runs once both
    // exist.
    MontaControles();
    MontaPesquisas();
    FormCreate();
    FirstTabField = DBEdit1;
}

void TF_Titulo_Pagar_Detalhe_Custo::MontaControles() {
    // Every bound control edits the detail form's own cost row through its data source, so changes
    // here are changes to that row.
    ui::DataSource* ds = detalhe_->DS_Custo_Titulo_Pagar;
    auto* g = new QGridLayout(Panel_Client);
    DBEdit1 = ligado<ui::DBEdit>(Panel_Client, "DBEdit1", ds, "VALOR");
    g->addWidget(new QLabel(QStringLiteral("Valor"), Panel_Client), 0, 0);
    g->addWidget(DBEdit1, 0, 1);

    auto* destino = new QGroupBox(QStringLiteral("Destino"), Panel_Client);
    auto* d = new QGridLayout(destino);
    Label3 = new QLabel(QStringLiteral("Empenho"), destino);
    Label3->setObjectName(QStringLiteral("Label3"));
    DBEdit3 = codigo(destino, "DBEdit3", ds, "CODIGO_EMPENHO");
    b_empenho = busca(destino, "b_empenho");
    DBText2 = ligado<ui::DBText>(destino, "DBText2", ds, "DESCRICAO_EMPENHO");
    d->addWidget(Label3, 0, 0);
    d->addWidget(DBEdit3, 0, 1);
    d->addWidget(b_empenho, 0, 2);
    d->addWidget(DBText2, 0, 3);
    DBEdit2 = codigo(destino, "DBEdit2", ds, "CODIGO_OBJETO_CUSTO");
    b_objeto = busca(destino, "b_objeto");
    DBText1 = ligado<ui::DBText>(destino, "DBText1", ds, "DESCRICAO_OBJETO_CUSTO");
    d->addWidget(new QLabel(QStringLiteral("Objeto Custo"), destino), 1, 0);
    d->addWidget(DBEdit2, 1, 1);
    d->addWidget(b_objeto, 1, 2);
    d->addWidget(DBText1, 1, 3);
    L_Conta_Contabil = new QLabel(destino);
    L_Conta_Contabil->setObjectName(QStringLiteral("L_Conta_Contabil"));
    d->addWidget(L_Conta_Contabil, 2, 1, 1, 3);
    // Column 3 holds the descriptions and takes the spare width.
    d->setColumnStretch(3, 1);
    g->addWidget(destino, 1, 0, 1, 2);

    DBMemo1 = ligado<ui::DBMemo>(Panel_Client, "DBMemo1", ds, "OBSERVACAO");
    g->addWidget(new QLabel(QStringLiteral("Observaçâo"), Panel_Client), 2, 0);
    g->addWidget(DBMemo1, 2, 1);

    Panelhistorico = new QFrame(Panel_Client);
    Panelhistorico->setObjectName(QStringLiteral("Panelhistorico"));
    auto* h = new QHBoxLayout(Panelhistorico);
    DBEdit4 = codigo(Panelhistorico, "DBEdit4", ds, "CODIGO_HISTORICO");
    btn_historico = busca(Panelhistorico, "btn_historico");
    DBText4 = ligado<ui::DBText>(Panelhistorico, "DBText4", ds, "DESCRICAO_HISTORICO");
    h->addWidget(new QLabel(QStringLiteral("Histórico Contábil"), Panelhistorico));
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, btn_historico, DBText4}) h->addWidget(w);
    g->addWidget(Panelhistorico, 3, 0, 1, 2);

    auto* figuras = new QHBoxLayout;
    DBTextDistribuido = ligado<ui::DBText>(Panel_Client, "DBTextDistribuido", detalhe_->DS_Total_Custo,
                                           "VALOR_DISTRIBUIDO");
    DBTextADistribuir = ligado<ui::DBText>(Panel_Client, "DBTextADistribuir", detalhe_->DS_Total_Custo,
                                           "A_DISTRIBUIR");
    figuras->addWidget(new QLabel(QStringLiteral("Distribuído"), Panel_Client));
    figuras->addWidget(DBTextDistribuido);
    figuras->addWidget(new QLabel(QStringLiteral("A Distribuir"), Panel_Client));
    figuras->addWidget(DBTextADistribuir);
    g->addLayout(figuras, 4, 0, 1, 2);

    // Exit handlers check the typed codes, and each one returns early unless the row is being
    // edited.
    DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
}

void TF_Titulo_Pagar_Detalhe_Custo::MontaPesquisas() {
    new TPesquisaCampo(DBEdit3, b_empenho, [this] {
        // The SQL is picked each time the search runs, so the current mode decides the list.
        const char* sql = Unificado() ? kSqlEmpenhosUnificado : kSqlEmpenhos;
        return PesquisaGlobal5(sql, 2, 1, 3, [this] { return Vinculos{{"codigo_empresa", Empresa()}}; })();
    });
    auto* objeto = new TPesquisaCampo(DBEdit2, b_objeto, [this] {
        if (Unificado()) {
            // In unified mode, the account is looked up again from the row's commitment first, so
            // the object count and account code bound to the list match it; with no account found,
            // the account code is bound as NULL.
            verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").AsValue());
            return PesquisaGlobal5(kSqlObjetosUnificado, 2, 1, 3, [this] {
                return Vinculos{{"objetos_conta", db::Value(ObjetosDaConta())},
                                {"codigo_conta_contabil", Q_ContaContabil.IsEmpty()
                                                              ? db::Value{}
                                                              : Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").AsValue()}};
            })();
        }
        return PesquisaGlobal5(kSqlObjetos, 2, 1, 3, [this] {
            return Vinculos{{"codigo_empenho", Linha().FieldByName("CODIGO_EMPENHO").AsValue()},
                            {"codigo_empresa", Empresa()}};
        })();
    });
    // F3 opens the object search only while its button is enabled, so a locked object cannot be
    // changed by key.
    objeto->CondicaoF3 = [this] { return b_objeto->isEnabled(); };
    auto* historico = new TPesquisaCampo(DBEdit4, btn_historico, PesquisaGlobal5(kSqlHistoricos, 1, 2, 2));
    historico->CondicaoF3 = [this] { return btn_historico->isEnabled(); };
    historico->Saida = [this] {
        // After a history search, the row's ID_HISTORICO is looked up from the chosen code before
        // the description is filled.
        Linha().FieldByName("ID_HISTORICO").SetValue(BuscaValor("kavri_fis.historico", "id_historico",
                                                                "codigo_historico", "",
                                                                Linha().FieldByName("CODIGO_HISTORICO").AsValue()));
        DBEdit4Exit();
    };
}

// Returns the detail form's query itself, so every read and write here acts on its current row.
db::Query& TF_Titulo_Pagar_Detalhe_Custo::Linha() const { return detalhe_->Q_Custo_Titulo_Pagar; }

db::Value TF_Titulo_Pagar_Detalhe_Custo::Empresa() const {
    return detalhe_->MainTable->FieldByName("CODIGO_EMPRESA").AsValue();
}

long long TF_Titulo_Pagar_Detalhe_Custo::ObjetosDaConta() const {
    // A closed or empty account query counts as zero objects, which lets the unified object list
    // show all of the user's objects.
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty()) return 0;
    return Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
}

void TF_Titulo_Pagar_Detalhe_Custo::HabilitaObjeto(bool habilitado) {
    b_objeto->setEnabled(habilitado);
    HabilitaEdicaoCampo(DBEdit2, habilitado);
}

// Reopens Q_ContaContabil for the commitment and the title's company, puts the row in edit, then
// picks one of three cases. An account with a cost-centre flag of 1 and exactly one object fills
// in that object and its description and locks the field; e.g. one linked object 7 gives
// CODIGO_OBJETO_CUSTO 7. Any other non-zero flag frees the field unless the row's origin is "A". A
// zero flag, or no account at all, clears the object and locks it.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const db::Value& codigoEmpenho) {
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName("codigo_empenho").SetValue(codigoEmpenho);
    Q_ContaContabil.ParamByName("codigo_empresa").SetValue(Empresa());
    Q_ContaContabil.Open();
    db::Query& linha = Linha();
    // The row is put in edit because the cases below write to it.
    if (!emEdicao(linha)) linha.Edit();
    const long long centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
    if (centro == 1 && ObjetosDaConta() == 1) {
        linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").AsValue());
        linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").AsValue());
        HabilitaObjeto(false);
        return;
    }
    if (centro != 0) {
        // Rows of origin "A" keep whatever enabled state the field already has.
        if (linha.FieldByName("ORIGEM").AsString() != "A") HabilitaObjeto(true);
        return;
    }
    linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    HabilitaObjeto(false);
}

// The destination exits check the row being edited: one that also runs once the row was stored (the focus left
// in the field when the editor closed) has nothing to check.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit() {
    db::Query& linha = Linha();
    if (!emEdicao(linha) || !DBEdit3->isEnabled() || DBEdit3->text().trimmed().isEmpty()) return;
    const db::Value empenho = linha.FieldByName("CODIGO_EMPENHO").AsValue();
    // The account and the object field's state are refreshed before the code is checked.
    if (Unificado()) verifica_conta_contabil(empenho);
    const Vinculos daEmpresa{{"codigo_empresa", Empresa()}};
    const bool achou = Unificado() ? NaLista(kSqlEmpenhosUnificado, "Conta Contábil", empenho, daEmpresa)
                                   : NaLista(kSqlEmpenhos, "Código Empenho", empenho, daEmpresa);
    if (!achou) {
        // Focus goes back to the field before the warning is shown.
        DBEdit3->setFocus(Qt::OtherFocusReason);
        MostraEPara(ui::MessageKind::Warning, Unificado() ? kM13 : kM14);
    }
    // A commitment that does not exist leaves the description NULL.
    linha.FieldByName("DESCRICAO_EMPENHO").SetValue(Mostrado(kSqlEmpenhoMostrado, empenho));
}

// Returns the account procura_conta_empenho gives for the row's commitment, the company and
// objeto, as "conta - descricao" (a missing description gives e.g. "3110 - "), or an empty string
// when there is none. exigeVinculo also requires the company's commitment to link objeto.
QString TF_Titulo_Pagar_Detalhe_Custo::ContaDoObjeto(const db::Value& objeto, bool exigeVinculo) const {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlContaDoObjeto);
    q.ParamByName("codigo_empenho").SetValue(Linha().FieldByName("CODIGO_EMPENHO").AsValue());
    q.ParamByName("codigo_empresa").SetValue(Empresa());
    q.ParamByName("codigo_objeto_custo").SetValue(objeto);
    q.ParamByName("vinculo").SetAsBoolean(exigeVinculo);
    q.Open();
    return q.IsEmpty() ? QString() : QString::fromStdString(q.FieldAt(0).AsString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit() {
    db::Query& linha = Linha();
    if (!emEdicao(linha)) return;
    // A disabled or read-only object field is not checked; only the account label is refreshed,
    // and only an account the company's commitment links to the object is shown.
    if (!DBEdit2->isEnabled() || DBEdit2->isReadOnly()) {
        L_Conta_Contabil->setText(ContaDoObjeto(linha.FieldByName("CODIGO_OBJETO_CUSTO").AsValue(), true));
        return;
    }
    if (DBEdit2->text().trimmed().isEmpty()) return;
    const db::Value empenho = linha.FieldByName("CODIGO_EMPENHO").AsValue();
    // In unified mode, the account is refreshed first so the bindings below use it.
    if (Unificado()) verifica_conta_contabil(empenho);
    const db::Value objeto = linha.FieldByName("CODIGO_OBJETO_CUSTO").AsValue();
    // These are the bindings the object search uses in each mode, so the check accepts exactly the
    // objects that search lists.
    const Vinculos daConta =
        Unificado() ? Vinculos{{"objetos_conta", db::Value(ObjetosDaConta())},
                               {"codigo_conta_contabil",
                                Q_ContaContabil.IsEmpty() ? db::Value{}
                                                          : Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").AsValue()}}
                    : Vinculos{{"codigo_empenho", empenho}, {"codigo_empresa", Empresa()}};
    const bool achou = NaLista(Unificado() ? kSqlObjetosUnificado : kSqlObjetos, "Código", objeto, daConta);
    if (!achou) {
        DBEdit2->setFocus(Qt::OtherFocusReason);
        MostraEPara(ui::MessageKind::Warning, Unificado() ? kM15 : kM16);
    }
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Mostrado(kSqlObjetoMostrado, objeto));
    // The label here does not require the link that the read-only case above requires.
    L_Conta_Contabil->setText(ContaDoObjeto(objeto, false));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit() {
    db::Query& linha = Linha();
    // The history is looked up even when the row is not in edit; only the write below needs edit.
    const db::Value descricao = BuscaValor("kavri_fis.historico", "descricao", "codigo_historico", "",
                                           linha.FieldByName("CODIGO_HISTORICO").AsValue());
    if (!emEdicao(linha)) return;
    linha.FieldByName("DESCRICAO_HISTORICO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow() {
    // FirstTabField is set again on each show, before the base runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // These are enabled after the base show, whatever state it left them in.
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(true);
    // The configuration value is read again on each show.
    plano_contas_unificado = int(db::ToInteger(ValorConfiguracao("plano_contas_unificado")));
    db::Query& linha = Linha();
    // Rows of origin "A" get the commitment, the object and both search buttons disabled.
    const bool livre = linha.FieldByName("ORIGEM").AsString() != "A";
    HabilitaEdicaoCampo(DBEdit2, true);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit2, b_empenho, b_objeto}) w->setEnabled(livre);
    // An inserted row starts with no account label. Otherwise DBEdit2Exit fills it, though only
    // while the row is in Edit, since it returns in any other state.
    if (linha.State() == db::DataSetState::Insert) L_Conta_Contabil->clear();
    else DBEdit2Exit();
    // Editing in unified mode reapplies the account's rule to the object field after the origin
    // rule above.
    if (linha.State() == db::DataSetState::Edit && Unificado())
        verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsValue());
    Label3->setText(Unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // The account label is shown only outside unified mode.
    L_Conta_Contabil->setVisible(!Unificado());
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlHistoricoPainel);
    q.Open();
    // A missing row or a NULL value also hides the panel.
    Panelhistorico->setVisible(!q.IsEmpty() && !q.FieldAt(0).IsNull() && q.FieldAt(0).AsInteger() == 1);
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick() {
    // The blank-commitment message comes before the base save.
    if (DBEdit3->text().trimmed().isEmpty()) {
        DBEdit3->setFocus(Qt::OtherFocusReason);
        MostraEPara(ui::MessageKind::Information, kM17);
    }
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(CloseAction& action) {
    TF_DetailGrid2::FormClose(action);
    // The detail's totals are reopened after the base close, so the distributed and to-distribute
    // figures reflect the rows as they now stand.
    detalhe_->ReabreTotalCusto();
}

}  // namespace kavri
