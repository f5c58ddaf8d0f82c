// The title editor's cost-row buttons and the checks a cost row passes before
// it is stored or deleted: the user's commitments and cost objects in both
// charts, the commitment group, the minimum due term, the unified chart's
// account, and the rows an entry invoice keeps.
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

// Commitments the user reaches through a cost object of his in the company.
constexpr const char* kSqlEmpenhoUsuario = R"(/*PRG #4044*/
SELECT count(*) FROM kavri_ger.objeto_custo_funcionario c, kavri_ger.empenho_conta ec, kavri_ger.empenho em,
       kavri_rh.funcionario f
 WHERE c.codigo_objeto_custo = ec.codigo_objeto_custo
   AND ec.codigo_empresa = :empresa::integer
   AND ec.codigo_empenho = em.codigo_empenho
   AND c.codigo_funcionario = f.codigo_funcionario AND f.username = session_user
   AND ec.codigo_empenho = :empenho::numeric)";

// The user's active objects that are unlinked or linked to the commitment's account; with an object, that one.
constexpr const char* kSqlObjetoUsuarioUnificado = R"(/*PRG #1754*/
SELECT count(*)
  FROM kavri_ger.objeto_custo o
  JOIN kavri_ger.objeto_custo_funcionario c ON c.codigo_objeto_custo = o.codigo_objeto_custo
  JOIN kavri_rh.funcionario f ON f.codigo_funcionario = c.codigo_funcionario AND f.username = session_user
  LEFT JOIN kavri_fis.conta_contabil_objeto_custo co ON co.codigo_objeto_custo = o.codigo_objeto_custo
  LEFT JOIN kavri_fis.conta_contabil cc ON cc.codigo_conta_contabil = co.codigo_conta_contabil
  LEFT JOIN kavri_ger.empenho em ON em.codigo_empenho = cc.conta
 WHERE o.ativo = 1
   AND coalesce(em.codigo_empenho, :empenho::numeric) = :empenho::numeric
   AND (:objeto::numeric IS NULL OR o.codigo_objeto_custo = :objeto::numeric))";

// The user's object that the company's commitment links.
constexpr const char* kSqlObjetoUsuario = R"(/*PRG #4044*/
SELECT count(*) FROM kavri_ger.objeto_custo o, kavri_ger.objeto_custo_funcionario c, kavri_rh.funcionario f,
       kavri_ger.empenho_conta ec
 WHERE o.codigo_objeto_custo = c.codigo_objeto_custo AND o.codigo_objeto_custo = ec.codigo_objeto_custo
   AND c.codigo_funcionario = f.codigo_funcionario AND f.username = session_user
   AND o.codigo_objeto_custo = :objeto::numeric
   AND ec.codigo_empenho = :empenho::numeric AND ec.codigo_empresa = :empresa::integer)";

constexpr const char* kSqlEmpenhoObjeto = R"(/*PRG #4044*/
SELECT count(*) FROM kavri_ger.empenho_conta ec, kavri_ger.empenho em
 WHERE ec.codigo_empenho = em.codigo_empenho AND em.ativo = 1 AND em.tipo_empenho_financeiro = 1
   AND ec.codigo_empenho = :empenho::numeric AND ec.codigo_empresa = :empresa::integer
   AND ec.codigo_objeto_custo = :objeto::numeric)";

constexpr const char* kSqlEmpenhoObjetoUnificado = R"(/*PRG #1754*/
SELECT count(*) FROM kavri_fis.conta_contabil_objeto_custo co, kavri_fis.conta_contabil cc, kavri_ger.empenho em
 WHERE co.codigo_objeto_custo = :objeto::numeric AND co.codigo_conta_contabil = cc.codigo_conta_contabil
   AND cc.conta = em.codigo_empenho AND em.codigo_empenho = :empenho::numeric)";

constexpr const char* kSqlGrupoEmpenho = R"(/*PRG #4044*/
SELECT count(*) FROM kavri_ger.empenho em, kavri_ger.grupo_empenho g
 WHERE g.codigo_grupo_empenho = em.codigo_grupo_empenho AND em.codigo_empenho = :empenho::numeric
   AND g.tipo IN ('D', 'I'))";

constexpr const char* kSqlPrazoMinimo = R"(/*PRG #4044*/
SELECT p.dias_minimo_vencimento, (:vencimento::date - :emissao::date) AS dias
  FROM kavri_fin.parametros p
 WHERE p.codigo_empresa = :local::integer)";

constexpr const char* kSqlPrazoMinimoEmpenho = R"(/*PRG #4044*/
SELECT coalesce(min(e.dias_minimo_vencimento), -1)
  FROM kavri_fin.parametros_empenho e JOIN kavri_fin.parametros p ON p.id_parametro = e.id_parametro
 WHERE p.codigo_empresa = :empresa::integer AND e.codigo_empenho = :empenho::numeric)";

constexpr const char* kSqlObjetoDaConta = R"(/*PRG #1754*/
SELECT count(*) FROM kavri_ger.objeto_custo o, kavri_fis.conta_contabil_objeto_custo co
 WHERE o.ativo = 1 AND o.codigo_objeto_custo = :objeto::numeric
   AND co.codigo_objeto_custo = o.codigo_objeto_custo AND co.codigo_conta_contabil = :conta::integer)";

constexpr const char* kSqlContaFinanceira = R"(/*PRG #1754*/
SELECT count(*) FROM kavri_ger.empenho em, kavri_ger.grupo_empenho g, kavri_fis.conta_contabil cc
 WHERE em.codigo_grupo_empenho = g.codigo_grupo_empenho AND em.ativo = 1 AND em.tipo_empenho_financeiro = 1
   AND g.tipo IN ('D', 'I') AND cc.conta = em.codigo_empenho
   AND (cc.codigo_empresa = :empresa::integer
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM kavri_fis.filial f
                                  WHERE f.codigo_empresa_filial = :empresa::integer))
   AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
   AND em.codigo_empenho = :empenho::numeric)";

constexpr const char* kSqlOrigemNotaEntrada = R"(/*PRG #4044*/
SELECT origem, data_entrada FROM kavri_mat.nota_entrada WHERE sequencial_nota_entrada = :nota::numeric)";

const QString kM1 = QStringLiteral("Empenho Inexistente ou não permitido para o usuário!");
const QString kM2 = QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!");
const QString kM3 = QStringLiteral(
    "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de "
    "Contas Unificado, aba Objeto Custo!");
const QString kM4 = QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!");
const QString kM5 = QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!");
const QString kM6 = QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!");
const QString kM7 = QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!");
const QString kM8 =
    QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
const QString kM10 =
    QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
const QString kM11 = QStringLiteral(
    "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
    "Contas! ");
const QString kM12 = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!");

using Parametros = std::initializer_list<std::pair<const char*, db::Value>>;

db::Query& Abre(db::Query& q, const char* sql, Parametros parametros) {
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q;
}

long long Conta(const char* sql, Parametros parametros) {
    db::Query q(kDataBase);
    return Abre(q, sql, parametros).FieldAt(0).AsInteger();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::MontaEdicaoCusto() {
    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(this);
    Q_Custo_Titulo_Pagar.BeforePost = [this](db::Query& q) { Q_Custo_Titulo_PagarBeforePost(q); };
    Q_Custo_Titulo_Pagar.BeforeDelete = [this](db::Query& q) { Q_Custo_Titulo_PagarBeforeDelete(q); };
    Liga(b_adiciona, this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
    Liga(b_modifica, this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
    Liga(b_exclui, this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
    Liga(Adiciona1, this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
    Liga(Modifica1, this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
    Liga(Exclui1, this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
    ui::connectGuarded(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(); });
}

bool TF_Titulo_Pagar_Detalhe::ValorDoTituloAlterado() const {
    const db::Field& valor = MainTable->FieldByName("VALOR");
    return !db::SameValue(valor.AsValue(), valor.OldValue());
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick() {
    VerificaPermissaoDistribuicao(0);
    if (Editando() || ValorDoTituloAlterado()) {
        Gravar(*MainTable);
        F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    }
    if (!Editando()) MainTable->Edit();
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick() {
    if (!b_modifica->isEnabled()) return;
    VerificaPermissaoDistribuicao(1);
    if (Q_Custo_Titulo_Pagar.IsEmpty()) return;
    if (MainTable->State() == db::DataSetState::Insert || ValorDoTituloAlterado()) {
        Gravar(*MainTable);
        Q_Custo_Titulo_Pagar.Edit();
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick() {
    VerificaPermissaoDistribuicao(2);
    if (!Q_Custo_Titulo_Pagar.IsEmpty()) F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    ReabreTotalCusto();
    const bool semLinhas = Q_Total_Custo.IsEmpty();
    const db::Field& falta = semLinhas ? MainTable->FieldByName("VALOR") : Q_Total_Custo.FieldByName("A_DISTRIBUIR");
    if (!semLinhas && falta.AsMoney() <= db::Money{}) return;
    ui::dialogs().message(ui::MessageKind::Warning, QStringLiteral("Atenção! Faltam ") + ui::DisplayText(falta.AsValue()) +
                                                        QStringLiteral(" a serem distribuídos na apuração dos custos!!!"));
}

// The title comes from an entry invoice that keeps its own allocation since the configured date.
bool TF_Titulo_Pagar_Detalhe::CustoMantidoPelaNota() const {
    const db::Field& nota = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    if (nota.IsNull() || Origem() != u"M") return false;
    const db::Value desde = ValorConfiguracao("Data_Sistema_Custo_NE");
    if (db::IsNull(desde)) return false;
    db::Query q(kDataBase);
    Abre(q, kSqlOrigemNotaEntrada, {{"nota", nota.AsValue()}});
    if (q.IsEmpty() || q.FieldByName("ORIGEM").AsString() != "M" || q.FieldByName("DATA_ENTRADA").IsNull()) return false;
    return db::ToDateTime(desde).DatePart() <= q.FieldByName("DATA_ENTRADA").AsDateTime().DatePart();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(db::Query& custo) {
    const bool unificado = plano_contas_unificado == 1;
    const long long objetosConta = F_Titulo_Pagar_Detalhe_Custo->ObjetosDaConta();
    const db::Value empresa = MainTable->FieldByName("CODIGO_EMPRESA").AsValue();
    const db::Value empenho = custo.FieldByName("CODIGO_EMPENHO").AsValue();
    const auto objeto = [&custo] { return custo.FieldByName("CODIGO_OBJETO_CUSTO").AsValue(); };
    const bool temObjeto = !custo.FieldByName("CODIGO_OBJETO_CUSTO").IsNull();
    const auto recusa = [](ui::MessageKind tipo, const QString& texto) { MostraEPara(tipo, texto); };
    constexpr auto W = ui::MessageKind::Warning;
    constexpr auto E = ui::MessageKind::Error;

    if (db::ToText(ValorConfiguracao("calculo_faturamento")) != "METODO_C") {
        if (unificado) {
            if (Conta(kSqlObjetoUsuarioUnificado, {{"empenho", empenho}, {"objeto", db::Value{}}}) == 0 &&
                objetosConta > 1)
                recusa(W, kM2);
        } else if (Conta(kSqlEmpenhoUsuario, {{"empresa", empresa}, {"empenho", empenho}}) == 0) {
            recusa(W, kM1);
        }
        if (temObjeto) {
            if (unificado) {
                if (Conta(kSqlObjetoUsuarioUnificado, {{"empenho", empenho}, {"objeto", objeto()}}) == 0 &&
                    objetosConta > 1)
                    recusa(W, kM3);
            } else if (Conta(kSqlObjetoUsuario, {{"objeto", objeto()}, {"empenho", empenho}, {"empresa", empresa}}) ==
                       0) {
                recusa(W, kM4);
            }
        }
    }
    if (unificado) {
        if (Conta(kSqlEmpenhoObjetoUnificado, {{"objeto", objeto()}, {"empenho", empenho}}) == 0 && objetosConta > 1)
            recusa(W, kM6);
    } else if (Conta(kSqlEmpenhoObjeto, {{"empenho", empenho}, {"empresa", empresa}, {"objeto", objeto()}}) == 0) {
        recusa(W, kM5);
    }
    if (temObjeto) {
        const long long achados =
            unificado ? Conta(kSqlObjetoUsuarioUnificado, {{"empenho", empenho}, {"objeto", objeto()}})
                      : Conta(kSqlObjetoUsuario, {{"objeto", objeto()}, {"empenho", empenho}, {"empresa", empresa}});
        if (achados == 0 && (!unificado || objetosConta > 1)) recusa(W, kM7);
    }
    if (Conta(kSqlGrupoEmpenho, {{"empenho", empenho}}) == 0) recusa(E, kM8);
    VerificaPrazoMinimoCusto(empenho);
    if (unificado) {
        F_Titulo_Pagar_Detalhe_Custo->verifica_conta_contabil(empenho);
        const db::Query& conta = F_Titulo_Pagar_Detalhe_Custo->Q_ContaContabil;
        if (F_Titulo_Pagar_Detalhe_Custo->ObjetosDaConta() >= 1 &&
            Conta(kSqlObjetoDaConta, {{"objeto", objeto()}, {"conta", conta.FieldByName("CODIGO_CONTA_CONTABIL").AsValue()}}) == 0)
            recusa(E, kM10);
        const bool exigeObjeto = !conta.IsEmpty() && conta.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() != 0;
        if (!exigeObjeto && !custo.FieldByName("CODIGO_OBJETO_CUSTO").IsNull())
            custo.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
        if (!db::IsNull(empenho) && Conta(kSqlContaFinanceira, {{"empresa", empresa}, {"empenho", empenho}}) == 0)
            recusa(E, kM11);
    }
    if (CustoMantidoPelaNota()) {
        const auto mudou = [&custo](const char* campo) {
            const db::Field& f = custo.FieldByName(campo);
            return !db::SameValue(f.AsValue(), f.OldValue());
        };
        if (custo.State() == db::DataSetState::Insert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            recusa(E, kM12);
    }
    custo.FieldByName("ID_HISTORICO")
        .SetValue(BuscaValor("kavri_fis.historico", "id_historico", "codigo_historico", "",
                             custo.FieldByName("CODIGO_HISTORICO").AsValue()));
}

void TF_Titulo_Pagar_Detalhe::VerificaPrazoMinimoCusto(const db::Value& empenho) {
    long long minimo = 0;
    long long dias = 0;
    {
        db::Query q(kDataBase);
        Abre(q, kSqlPrazoMinimo, {{"vencimento", MainTable->FieldByName("DATA_VENCIMENTO").AsValue()},
                                  {"emissao", MainTable->FieldByName("DATA_EMISSAO").AsValue()},
                                  {"local", MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").AsValue()}});
        if (!q.IsEmpty()) {
            if (MainTable->FieldByName("DATA_BAIXA").IsNull()) minimo = q.FieldByName("DIAS_MINIMO_VENCIMENTO").AsInteger();
            dias = q.FieldByName("DIAS").AsInteger();
        }
    }
    const long long porEmpenho =
        Conta(kSqlPrazoMinimoEmpenho, {{"empresa", MainTable->FieldByName("CODIGO_EMPRESA").AsValue()}, {"empenho", empenho}});
    if (porEmpenho >= 0) minimo = porEmpenho;
    if (minimo <= 0 || dias >= minimo) return;
    const int liberado = VerificaLiberacaoVencimento(
        MainTable->FieldByName("CODIGO_EMPRESA").AsFloat(), MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat(),
        QString::fromStdString(MainTable->FieldByName("NUMERO_TITULO").AsString()), UsuarioBanco().trimmed().toUpper(),
        ui::toQDateTime(MainTable->FieldByName("DATA_VENCIMENTO").AsDateTime()));
    if (liberado == 0)
        MostraEPara(ui::MessageKind::Information, QStringLiteral("O prazo de vencimento deve ser maior que ") +
                                                      QString::number(minimo) + QStringLiteral(" dias!"));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(db::Query&) {
    if (CustoMantidoPelaNota()) MostraEPara(ui::MessageKind::Error, kM12);
}

}  // namespace kavri
