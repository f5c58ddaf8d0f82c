// The record rules of the payable-title list query: the defaults of a new
// title, the checks and derivations before a store (in this order), the
// follow-up after a store and when a change starts, the delete refusals, the
// emission-date window of titles of origin 'D' and the audit line.
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

#include <QDate>

#include "db/Database.h"
#include "framework/LocalClock.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

// Shown when the title's supplier name came back null, which is how the store detects a missing or
// inactive supplier.
constexpr const char* kFornecedorInexistente = "Fornecedor inexistente ou inativo!";
constexpr const char* kMatriculaOutraEmpresa = "A matrícula informada não pertence a mesma empresa do título!";
constexpr const char* kFornecedorInativo = "ATENÇÃO: Este fornecedor está inativo !";
constexpr const char* kEntidadeInativa =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
constexpr const char* kInformeContrato = "É necessário informar o contrato !";
constexpr const char* kContratoOutroFornecedor = "Este contrato não pertence a este fornecedor !";
constexpr const char* kEmpresaNaoPermitida = "Empresa não permitida para este usuário! ";
constexpr const char* kLocalNaoPermitido = "Local de Cobrança não permitido para este usuário! ";
constexpr const char* kDescontoSemData =
    "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!";
constexpr const char* kEspecieNaoPermitida = "Espécie de título não permitida para o usuário! Por favor, verifique!";
constexpr const char* kFavorecidoAprovado =
    "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
    "aprovação!";
// Refusal for origins M, T, A and O when the window's v_origem is not 'O'.
constexpr const char* kExclusaoPorOrigem =
    "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por "
    "suas respectivas Telas!";
constexpr const char* kExclusaoAprovado = "Atenção! Não é permitido excluir um título já aprovado!";
constexpr const char* kExclusaoVistado = "Atenção! Não é permitido excluir um título já vistado!";
constexpr const char* kExclusaoReprovado = "Atenção! Não é permitido excluir um título reprovado!";

// Picks the user's first linked species, preferring code 'DUP', then 'TIT', then any other. The
// usuario column is matched exactly, so the caller passes the trimmed upper-case name. A user with
// no linked species gets no row.
constexpr const char* kSqlEspecieInicial = R"(SELECT /*PRG #4043*/ e.sequencial_especie_titulo, e.codigo_especie
  FROM kavri_fin.especie_titulo e
 WHERE EXISTS (SELECT 1 FROM kavri_fin.especie_titulo_usuario u
                WHERE u.id_especie_titulo = e.sequencial_especie_titulo AND u.usuario = :usuario)
 ORDER BY CASE e.codigo_especie WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END
 LIMIT 1)";

// Finds a contracting person only when the enrolment belongs to a course of the given company. A
// row whose id_pessoa_contratante is null is refused just like an empty result.
constexpr const char* kSqlMatricula = R"(SELECT /*PRG #4043*/ m.id_pessoa_contratante
  FROM kavri_acad.matricula m
  JOIN kavri_acad.serie s ON s.id_serie = m.id_serie
  JOIN kavri_acad.curso c ON c.id_curso = s.id_curso
 WHERE m.id_matricula = :matricula AND c.codigo_empresa = :empresa)";

// dias is the day count from emission to due date. Example: a due date 45 days after emission
// gives dias 45, which exceeds a parameter of 30.
constexpr const char* kSqlPrazoVencimento = R"(SELECT /*PRG #4043*/ p.dias_vencimento_futuro_pagar,
       CAST(:vencimento AS date) - CAST(:emissao AS date) AS dias
  FROM kavri_fin.parametros p
 WHERE p.codigo_empresa = :local)";

// A contract qualifies only if its type is FO, DP or CG and it has either no supplier or the
// title's supplier.
constexpr const char* kSqlContrato = R"(SELECT /*PRG #4043*/ 1
  FROM kavri_fin.contrato c
  JOIN kavri_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato
 WHERE c.id_contrato = :contrato AND t.tipo IN ('FO', 'DP', 'CG')
   AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = :fornecedor))";

// Complements are written with a decimal comma and no grouping.
constexpr const char* kSqlOcorrencias = R"(SELECT /*PRG #4043*/
       COALESCE(SUM(CAST(replace(h.complemento, ',', '.') AS numeric)), 0) AS abatimento
  FROM kavri_fin.historico_ocorrencia h
  JOIN kavri_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
 WHERE h.sequencial_titulo_pagar = :chave
   AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1)";

// A returned row means the company code is in empresas_permitidas. The same query checks both the
// company and the collection place.
constexpr const char* kSqlValidaEmpresa = R"(SELECT /*PRG #4043*/ 1 FROM kavri.empresas_permitidas
 WHERE codigo_empresa = :empresa)";

// Exact match on usuario, so the caller passes the trimmed upper-case name.
constexpr const char* kSqlEspecieUsuario = R"(SELECT /*PRG #4043*/ 1 FROM kavri_fin.especie_titulo_usuario
 WHERE id_especie_titulo = :especie AND usuario = :usuario)";

// Chooses the account with the lowest id whose holder entity is the supplier's and whose payee
// entity is the favorecido's. There is no row when no such account exists.
constexpr const char* kSqlContaFavorecido = R"(SELECT /*PRG #4043*/ cce.id_conta_corrente_entidade
  FROM kavri_fin.conta_corrente_entidade cce
  JOIN kavri_mat.fornecedor f ON f.id_entidade = cce.id_entidade
  JOIN kavri_mat.fornecedor fav ON fav.id_entidade = cce.id_entidade_favorecido
 WHERE f.codigo_fornecedor = :fornecedor AND fav.codigo_fornecedor = :favorecido
 ORDER BY cce.id_conta_corrente_entidade
 LIMIT 1)";

// The LEFT JOIN keeps the title even without a species. necessita_aprovacao is then null and fails
// the caller's equals-1 test.
constexpr const char* kSqlAprovacaoGravada = R"(SELECT /*PRG #4043*/ t.situacao_aprovacao, e.necessita_aprovacao
  FROM kavri_fin.titulo_pagar t
  LEFT JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_pagar = :chave)";

// Re-reads the stored approval state, its display label and the due date, so a change starts from
// the database values.
constexpr const char* kSqlTituloGravado = R"(SELECT /*PRG #4043*/ t.situacao_aprovacao,
       CASE t.situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
                                 WHEN 'R' THEN 'Não Aprovado' END AS situacao,
       t.data_vencimento
  FROM kavri_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = :chave)";

// One pass counts the approval, visa and rejection rows. A title with no rows gives 0 for all
// three.
constexpr const char* kSqlAprovacoes = R"(SELECT /*PRG #4043*/
       count(*) FILTER (WHERE tipo = 'A') AS aprovacoes,
       count(*) FILTER (WHERE tipo = 'V') AS vistos,
       count(*) FILTER (WHERE tipo = 'R') AS reprovacoes
  FROM kavri_fin.titulo_pagar_aprovacao
 WHERE sequencial_titulo_pagar = :chave)";

// The user and the time come from the server side (session_user and kavri.sysdate()), not from the
// client.
constexpr const char* kSqlLog = R"(INSERT /*PRG #4043*/ INTO kavri.log_kavri (usuario, data, form, action, observacao)
VALUES (session_user, kavri.sysdate(), :form, :action, :observacao))";

// Money fields zeroed on a new title. VALOR_FECHAMENTO_CAMBIO is zeroed separately, after the
// discount fields.
const char* const kCamposZerados[] = {"VALOR",     "VALOR_PAGO",   "VALOR_LIQUIDO",  "DESPESAS",        "ABATIMENTO",
                                      "DESCONTO",  "MULTA",        "MORA_DIARIA",    "JUROS_MULTA",     "JUROS_MORA",
                                      "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO"};

// Trimmed, upper-case database user, as the species queries compare it.
std::string UsuarioMaiusculo() { return UsuarioBanco().trimmed().toUpper().toStdString(); }

// A null counts as zero. Example: a null ID_CONTRATO and a 0 are both treated as "no contract".
bool ZeroOuNulo(const db::Field& f) { return f.IsNull() || f.AsFloat() == 0; }

db::Value Inteiro(std::int64_t n) { return db::Value(n); }

// The message, then the detail window's control takes the focus, then a silent stop.
[[noreturn]] void Recusa(ui::MessageKind tipo, const char* texto, const std::function<void()>& foco = {}) {
    // The message is shown first. The optional focus callback then moves the cursor to the detail
    // control, and ui::Abort ends the operation. Callers go on as if a refusal never returns.
    ui::dialogs().message(tipo, QString::fromUtf8(texto));
    if (foco) foco();
    ui::Abort();
}

// Only replaces the text, and returns the same query so a parameter can be set in the same
// expression.
db::Query& Consulta(db::Query& q, const char* sql) {
    q.SQL().SetText(sql);
    return q;
}

// The local clock's date, used for the default emission date and the emission window.
QDate Hoje() { return LocalNow().date(); }

}  // namespace

// Fills a new title with defaults. The company is the one chosen in Q_Empresa when that query is
// open, not empty and nonzero; otherwise it is the session's. Example: Q_Empresa closed and
// EmpresaAtual 3 gives company 3. The key comes from sequence kavri_fin.sq_titulo_pagar.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::Query& t) {
    t.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(ProximoSequencial("kavri_fin.sq_titulo_pagar"));

    const db::Value escolhida = Q_Empresa.Active() && !Q_Empresa.IsEmpty()
                                    ? Q_Empresa.FieldByName("CODIGO_EMPRESA").AsValue()
                                    : db::Value();
    const int atual = EmpresaAtual();
    const db::Value empresa = db::IsNull(escolhida) || db::ToFloat(escolhida) == 0 ? Inteiro(atual) : escolhida;
    t.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
    t.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "", empresa));

    // The collection place follows the parameters of the session's company, not of the title's.
    db::Value local = BuscaValor("kavri_fin.parametros", "codigo_empresa_local_tit_pagar", "codigo_empresa", "",
                                 Inteiro(atual));
    // Without a parameter row for the session company, the collection place is the session company
    // itself.
    if (db::IsNull(local)) local = Inteiro(atual);
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(local);
    t.FieldByName("RAZAO_SOCIAL_LOCAL")
        .SetValue(BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "", local));

    t.FieldByName("CODIGO_USUARIO").SetAsInteger(CodigoUsuarioBanco());
    t.FieldByName("ORIGEM").SetAsString("D");
    t.FieldByName("USUARIO_CRIACAO").SetAsString(UsuarioBanco().toStdString());
    t.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("00");

    for (const char* campo : kCamposZerados) t.FieldByName(campo).SetAsInteger(0);
    t.FieldByName("TIPO_DESCONTO").SetAsString("P");
    t.FieldByName("DESC_TIPO_DESCONTO").SetAsString("%");
    t.FieldByName("VALOR_FECHAMENTO_CAMBIO").SetAsInteger(0);

    db::Query especie(kDataBase);
    Consulta(especie, kSqlEspecieInicial).ParamByName("usuario").SetAsString(UsuarioMaiusculo());
    especie.Open();
    // A user with no linked species gets species 0 and a cleared code. The description lookup
    // below then runs with a null code.
    if (especie.IsEmpty()) {
        t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(0);
        t.FieldByName("CODIGO_ESPECIE").Clear();
    } else {
        t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsValue());
        t.FieldByName("CODIGO_ESPECIE").SetValue(especie.FieldByName("CODIGO_ESPECIE").AsValue());
    }
    t.FieldByName("DESCRICAO_ESPECIE_TITULO")
        .SetValue(BuscaValor("kavri_fin.especie_titulo", "descricao", "codigo_especie", "",
                             t.FieldByName("CODIGO_ESPECIE").AsValue()));

    const db::Value indice = BuscaValor("kavri_fis.empresa", "codigo_indice", "codigo_empresa", "", empresa);
    t.FieldByName("CODIGO_INDICE").SetValue(indice);
    t.FieldByName("DESCRICAO_INDICE").SetValue(BuscaValor("kavri_fin.indice", "descricao", "codigo_indice", "", indice));

    // The four charge fields take the display format of VALOR so they show alike.
    const std::string formatoValor = t.FieldByName("VALOR").DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        t.FieldByName(campo).DisplayFormat = formatoValor;
    const QDate hoje = Hoje();
    // Emission defaults to today, which lies inside the window ValidaDataEmissao accepts.
    t.FieldByName("DATA_EMISSAO").SetAsDate(db::Date::FromYmd(hoje.year(), hoje.month(), hoje.day()));
}

// Runs its checks in the order written, and each refusal stops the store at that point. So only
// the first failing rule is reported, and later derivations (abatement, discount type, payee
// account) are never applied to a refused record.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::Query& t) {
    if (t.FieldByName("MODALIDADE_PAGAMENTO").IsNull()) t.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("00");

    if (t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull()) Recusa(ui::MessageKind::Error, kFornecedorInexistente);

    // Resolves the species key from its code. An unknown code raises an invalid-value error before
    // any other check.
    const db::Value especie = BuscaValor("kavri_fin.especie_titulo", "sequencial_especie_titulo", "codigo_especie", "",
                                         t.FieldByName("CODIGO_ESPECIE").AsValue());
    if (db::IsNull(especie)) db::ThrowInvalidValue("", db::FieldType::Integer);
    t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);

    const db::Value chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue();
    db::Query descricao(kDataBase);
    descricao.SQL().SetText("SELECT /*PRG #4043*/ kavri_fin.descricao_titulo(:chave) AS descricao");
    descricao.ParamByName("chave").SetValue(chave);
    descricao.Open();
    // FAVORECIDO takes the text of kavri_fin.descricao_titulo for this key, cut to 40 characters.
    t.FieldByName("FAVORECIDO").SetValue(
        db::Value(QString::fromStdString(descricao.FieldByName("DESCRICAO").AsString()).left(40).toStdString()));

    const std::string origem = t.FieldByName("ORIGEM").AsString();
    // For origin 'C', DOCUMENTO is read as an enrolment id, which must belong to the title's
    // company.
    if (origem == "C") {
        db::Query matricula(kDataBase);
        Consulta(matricula, kSqlMatricula).ParamByName("matricula").SetAsInteger(
            db::ToInteger(t.FieldByName("DOCUMENTO").AsValue()));
        matricula.ParamByName("empresa").SetValue(t.FieldByName("CODIGO_EMPRESA").AsValue());
        matricula.Open();
        if (matricula.IsEmpty() || matricula.FieldByName("ID_PESSOA_CONTRATANTE").IsNull())
            Recusa(ui::MessageKind::Error, kMatriculaOutraEmpresa);
    }

    // Checked only when the detail has a cost. A limit of 0 or less disables the check. Example:
    // with limit 30 and a due date 45 days after emission, the message is shown through
    // MostraEPara.
    if (DetalheTemCusto()) {
        db::Query prazo(kDataBase);
        Consulta(prazo, kSqlPrazoVencimento).ParamByName("local").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").AsValue());
        prazo.ParamByName("vencimento").SetValue(t.FieldByName("DATA_VENCIMENTO").AsValue());
        prazo.ParamByName("emissao").SetValue(t.FieldByName("DATA_EMISSAO").AsValue());
        prazo.Open();
        if (!prazo.IsEmpty()) {
            const std::int64_t limite = prazo.FieldByName("DIAS_VENCIMENTO_FUTURO_PAGAR").AsInteger();
            if (limite > 0 && prazo.FieldByName("DIAS").AsInteger() > limite)
                MostraEPara(ui::MessageKind::Information,
                            QStringLiteral("Data vencimento maior que %1 dias!").arg(limite));
        }
    }

    // A supplier row with situacao 'I' is refused. An id_entidade that is present is checked
    // through EntidadeAtiva. With no supplier row, both checks are skipped.
    const auto fornecedor = BuscaRegistro("kavri_mat.fornecedor", "situacao, id_entidade", "codigo_fornecedor", "",
                                          t.FieldByName("CODIGO_FORNECEDOR").AsValue());
    if (fornecedor) {
        if ((*fornecedor)[0].valor == "I") Recusa(ui::MessageKind::Error, kFornecedorInativo);
        const std::string& entidade = (*fornecedor)[1].valor;
        if (!entidade.empty() && EntidadeAtiva(std::stod(entidade)) == 0) Recusa(ui::MessageKind::Error, kEntidadeInativa);
    }

    const db::Field* contratosCambio = t.FindField("CONTRATO_CAMBIO");
    // An origin-'T' title with no exchange contract, meaning CONTRATO_CAMBIO absent or zero and
    // ID_CONTRATO_CAMBIO zero or null, must name a contract that passes kSqlContrato.
    if (origem == "T" && (!contratosCambio || ZeroOuNulo(*contratosCambio)) &&
        ZeroOuNulo(t.FieldByName("ID_CONTRATO_CAMBIO"))) {
        if (ZeroOuNulo(t.FieldByName("ID_CONTRATO"))) Recusa(ui::MessageKind::Warning, kInformeContrato);
        db::Query contrato(kDataBase);
        Consulta(contrato, kSqlContrato).ParamByName("contrato").SetValue(t.FieldByName("ID_CONTRATO").AsValue());
        contrato.ParamByName("fornecedor").SetValue(t.FieldByName("CODIGO_FORNECEDOR").AsValue());
        contrato.Open();
        if (contrato.IsEmpty()) Recusa(ui::MessageKind::Warning, kContratoOutroFornecedor);
    }

    db::Query ocorrencias(kDataBase);
    ocorrencias.Name = "Q_Ocorrencias";
    Consulta(ocorrencias, kSqlOcorrencias).ParamByName("chave").SetValue(chave);
    ocorrencias.Open();
    // The abatement always follows the occurrence sum. Example: a field of 0 with occurrences
    // summing 15 becomes 15, and with no occurrences it becomes 0.
    const db::Money abatimento = ocorrencias.FieldByName("ABATIMENTO").AsMoney();
    if (t.FieldByName("ABATIMENTO").IsNull() || t.FieldByName("ABATIMENTO").AsMoney() != abatimento)
        t.FieldByName("ABATIMENTO").SetAsMoney(abatimento);

    db::Query validaEmpresa(kDataBase);
    validaEmpresa.Name = "Q_ValidaEmpresa";
    Consulta(validaEmpresa, kSqlValidaEmpresa);
    for (const auto& [campo, texto] : {std::pair{"CODIGO_EMPRESA", kEmpresaNaoPermitida},
                                       std::pair{"CODIGO_EMPRESA_LOCAL", kLocalNaoPermitido}}) {
        // The query is closed before each new parameter, so every Open re-runs it for the next
        // company.
        validaEmpresa.Close();
        validaEmpresa.ParamByName("empresa").SetValue(t.FieldByName(campo).AsValue());
        validaEmpresa.Open();
        if (validaEmpresa.IsEmpty()) Recusa(ui::MessageKind::Error, texto);
    }

    // A nonzero discount needs a limit date. The refusal moves focus to the detail's date control.
    if (!ZeroOuNulo(t.FieldByName("DESCONTO")) && t.FieldByName("DATA_DESCONTO").IsNull())
        Recusa(ui::MessageKind::Error, kDescontoSemData, [this] { FocaNoDetalhe([](TF_Titulo_Pagar_Detalhe& d) -> QWidget* { return d.DBDateEdit4; }); });

    db::Query especieUsuario(kDataBase);
    Consulta(especieUsuario, kSqlEspecieUsuario).ParamByName("especie").SetValue(especie);
    especieUsuario.ParamByName("usuario").SetAsString(UsuarioMaiusculo());
    especieUsuario.Open();
    if (especieUsuario.IsEmpty()) Recusa(ui::MessageKind::Error, kEspecieNaoPermitida, [this] { FocaNoDetalhe([](TF_Titulo_Pagar_Detalhe& d) -> QWidget* { return d.DBEdit15; }); });

    // The stored discount type is rebuilt from its display sign before the emission-date check,
    // which can still stop the store.
    AjustaTipoDesconto();
    if (!ValidaDataEmissao(t)) ui::Abort();

    db::Field& favorecido = t.FieldByName("CODIGO_FAVORECIDO");
    // With no favorecido, or a code of 0 or less, the payee account is cleared and the store goes
    // on without the approval check.
    if (favorecido.IsNull() || favorecido.AsFloat() <= 0) {
        t.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        return;
    }
    db::Query conta(kDataBase);
    Consulta(conta, kSqlContaFavorecido).ParamByName("fornecedor").SetValue(t.FieldByName("CODIGO_FORNECEDOR").AsValue());
    conta.ParamByName("favorecido").SetValue(favorecido.AsValue());
    conta.Open();
    t.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")
        .SetValue(conta.IsEmpty() ? db::Value() : conta.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").AsValue());
    // Only an edit that changes the favorecido reaches the approval check. It refuses when
    // APROVACAO_PAGAMENTO is 1, the stored title is 'A' and its species needs approval.
    if (t.State() != db::DataSetState::Edit || favorecido.AsValue() == favorecido.OldValue()) return;
    db::Query gravado(kDataBase);
    Consulta(gravado, kSqlAprovacaoGravada).ParamByName("chave").SetValue(chave);
    gravado.Open();
    if (!gravado.IsEmpty() && db::ToInteger(ValorConfiguracao("APROVACAO_PAGAMENTO")) == 1 &&
        gravado.FieldByName("SITUACAO_APROVACAO").AsString() == "A" &&
        gravado.FieldByName("NECESSITA_APROVACAO").AsInteger() == 1)
        Recusa(ui::MessageKind::Error, kFavorecidoAprovado);
}

// After a store, the detail is refreshed first and then its origin display.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::Query&) {
    DetalheAposGravar();
    DetalheOrigens();
}

// Each edit starts by re-reading the stored approval state and due date into the record. The due
// date is copied only when it differs from the one in the record.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::Query& t) {
    t.FieldByName("VALOR_LIQUIDO").DisplayFormat = "##,###,##0.00";
    DetalheOrigens();
    db::Query gravado(kDataBase);
    Consulta(gravado, kSqlTituloGravado).ParamByName("chave").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
    gravado.Open();
    if (gravado.IsEmpty()) return;
    t.FieldByName("SITUACAO_APROVACAO").SetValue(gravado.FieldByName("SITUACAO_APROVACAO").AsValue());
    t.FieldByName("SITUACAO").SetValue(gravado.FieldByName("SITUACAO").AsValue());
    const db::Value& vencimento = gravado.FieldByName("DATA_VENCIMENTO").AsValue();
    if (!(vencimento == t.FieldByName("DATA_VENCIMENTO").AsValue()))
        t.FieldByName("DATA_VENCIMENTO").SetValue(vencimento);
}

// Refusals are checked in order: origin first, then, only when APROVACAO_PAGAMENTO is 1, any
// approval, visa and rejection rows. With v_origem 'O', the origin rule never refuses.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::Query& t) {
    const std::string origem = t.FieldByName("ORIGEM").AsString();
    if (v_origem != QLatin1String("O") && (origem == "M" || origem == "T" || origem == "A" || origem == "O"))
        MostraEPara(ui::MessageKind::Information, kExclusaoPorOrigem);
    if (db::ToInteger(ValorConfiguracao("APROVACAO_PAGAMENTO")) != 1) return;
    db::Query aprovacoes(kDataBase);
    Consulta(aprovacoes, kSqlAprovacoes).ParamByName("chave").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
    aprovacoes.Open();
    if (aprovacoes.FieldByName("APROVACOES").AsInteger() > 0) MostraEPara(ui::MessageKind::Information, kExclusaoAprovado);
    if (aprovacoes.FieldByName("VISTOS").AsInteger() > 0) MostraEPara(ui::MessageKind::Information, kExclusaoVistado);
    if (aprovacoes.FieldByName("REPROVACOES").AsInteger() > 0)
        MostraEPara(ui::MessageKind::Information, kExclusaoReprovado);
}

void TF_Titulo_Pagar::Registra_Log_Kavri(std::string& log, const std::string& action, const std::string& form) {
    const db::Value auditoria = ValorConfiguracao("ativa_log_auditoria");
    // The line is written only when ativa_log_auditoria is set and equal to 0. A null or any other
    // value writes nothing and leaves log as it was.
    if (db::IsNull(auditoria) || db::ToInteger(auditoria) != 0) return;
    db::Query insere(kDataBase);
    Consulta(insere, kSqlLog).ParamByName("form").SetAsString(form);
    insere.ParamByName("action").SetAsString(action);
    insere.ParamByName("observacao").SetAsString(log);
    // The audit line never stops the user: its failure is ignored.
    insere.RequireDatabase()->IgnoreErrors([&insere] { insere.ExecSQL(); });
    // Cleared after the attempt, whether or not the insert succeeded.
    log.clear();
}

bool TF_Titulo_Pagar::habilitarDataEmissao(db::Query& dataSet) {
    // The emission window applies only to an insert of a title whose origin starts with "D", and
    // only when the day parameter is positive.
    return dataSet.State() == db::DataSetState::Insert && dataSet.FieldByName("ORIGEM").AsString().starts_with("D") &&
           DiasEmissaoTituloAvulso() > 0;
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
    const db::Value dias =
        BuscaValor("kavri_fis.parametro_contabil", "valor_n", "nome", "", db::Value(std::string("p$dias_emissao_titulo_avulso")));
    // A missing parameter row counts as 0 days, which turns the window off.
    return db::IsNull(dias) ? 0 : static_cast<int>(db::ToInteger(dias));
}

// When the window applies, it accepts emission dates from today minus the parameter's days up to
// today, both ends included. Example: with 5 days, five days ago and today pass, six days ago
// fails. A null date is refused. A refusal shows the allowed range and returns false, and the
// caller then aborts the store.
bool TF_Titulo_Pagar::ValidaDataEmissao(db::Query& dataSet) {
    if (!habilitarDataEmissao(dataSet)) return true;
    const QDate hoje = Hoje();
    const QDate inicio = hoje.addDays(-DiasEmissaoTituloAvulso());
    const QDate emissao = ui::toQDate(dataSet.FieldByName("DATA_EMISSAO").AsDate());
    if (!dataSet.FieldByName("DATA_EMISSAO").IsNull() && emissao >= inicio && emissao <= hoje) {
        DetalheDataEmissao(false);
        return true;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    ui::dialogs().message(ui::MessageKind::Warning,
                          QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre %1 e %2")
                              .arg(inicio.toString(formato), hoje.toString(formato)),
                          ui::MessageButtons::Ok, QStringLiteral("Atenção"));
    return false;
}

// Maps '%' to "P" and any other sign to "V", the reverse of the list query's desc_tipo_desconto.
void TF_Titulo_Pagar::AjustaTipoDesconto() {
    Q_TituloPagar.FieldByName("TIPO_DESCONTO")
        .SetAsString(Q_TituloPagar.FieldByName("DESC_TIPO_DESCONTO").AsString() == "%" ? "P" : "V");
}

}  // namespace kavri
