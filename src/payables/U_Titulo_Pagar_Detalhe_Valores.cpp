// The title editor's saves, the title refresh, the title's values and the
// permission and display routines its handlers share.
#include <stdexcept>

#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Regras.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "framework/LocalClock.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"

namespace kavri {
namespace {

constexpr const char* kSqlValorAtualizado = R"(/*PRG #4044*/
SELECT pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, kavri.sysdate()::date) AS valor_atualizado
  FROM kavri_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = :sequencial_titulo_pagar)";

constexpr const char* kSqlRecarrega = R"(/*PRG #4044*/
SELECT t.sequencial_titulo_pagar, t.codigo_objeto_custo, t.codigo_empenho, t.codigo_fornecedor, t.data_emissao,
       t.data_vencimento_original, t.data_vencimento, t.valor, t.numero_titulo, t.multa, t.mora_diaria, t.desconto,
       t.data_desconto, t.data_baixa, t.valor_pago, t.sequencial_especie_titulo, t.origem, t.justificativa,
       t.usuario_baixa, t.abatimento, t.despesas, t.codigo_empresa, t.codigo_indice, t.numero_titulo_banco,
       t.codigo_tipo_baixa, t.numero_recno_dataflex, t.codigo_usuario, t.codigo_banco, t.desconto_diario,
       t.sequencial_nota_entrada, t.juros_multa, t.juros_mora, t.finalidade_cheque, t.observacao,
       t.finalidade_titulo, t.codigo_representante, t.codigo_cliente, t.pedido_cheque, t.codigo_banco_fornecedor,
       t.codigo_agencia_fornecedor, t.digito_agencia_fornecedor, t.conta_corrente_fornecedor,
       t.digito_conta_fornecedor, t.nosso_numero, t.ano_nosso_numero, t.status_pagfor, t.data_baixa_pagfor,
       t.carteira, t.valor_documento, t.fator_vencimento, t.modalidade_pagamento, t.campo_livre, t.finalidade_doc,
       t.digito_codigo_barra, t.tipo_documento, t.usuario_aprovacao_pagto, t.data_aprovacao_pagto, t.instrucao,
       t.id_contrato, t.valor_juros, t.situacao_aprovacao, t.documento, t.usuario_criacao, t.codigo_empresa_local,
       t.tipo_conta, t.usuario_redirecionamento, t.data_integracao, t.data_envio, t.data_criacao,
       t.razao_social_favorecido, t.tipo_pessoa_favorecido, t.cnpj_cpf_favorecido, t.valor_carteira,
       t.excluir_fluxo_caixa, t.data_redirecionamento, t.taxa_boleto, t.tipo_desconto, t.data_fechamento_cambio,
       t.valor_fechamento_cambio, t.compra_gado_aprovada, t.id_integracao_contabil, t.id_boletim_ocorrencia_dev,
       t.id_boletim_ocorrencia_gnre, t.sequencial_tributacao_entrada, t.codigo_favorecido, t.id_cte_viagem,
       t.titulo_icms_frete, t.id_adiantamento_fornecedor, t.pagamento_antecipado_liberado, t.sequencial_romaneio,
       t.observacao_pagfor, e.codigo_especie,
       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, kavri.sysdate()::date) AS valor_liquido,
       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, kavri.sysdate()::date) AS valor_atualizado
  FROM kavri_fin.titulo_pagar t
  JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_pagar = :chave)";

constexpr const char* kSqlCotacao = "SELECT kavri_fin.valor_indice(:indice, kavri.sysdate()::date) AS cotacao";

constexpr const char* kSqlEmpresaPermitida =
    "SELECT codigo_empresa FROM kavri.empresas_permitidas WHERE codigo_empresa = :empresa";

constexpr const char* kSqlFuncionario = R"(/*PRG #4044*/
SELECT permite_excluir_distrib_fin, alterar_distribuicao FROM kavri_rh.funcionario WHERE username = session_user
 LIMIT 1)";

constexpr const char* kSqlCifra = "SELECT cifra FROM kavri_fin.indice WHERE codigo_indice = :codigo_moeda";

constexpr const char* kSqlMoedaNacional = "SELECT moeda_nacional FROM kavri.config_kavri";

constexpr const char* kSqlLocalCobranca = R"(/*PRG #4044*/
SELECT p.codigo_empresa_local, e.razao_social
  FROM kavri_fin.parametro_local_cobranca p, kavri_fis.empresa e
 WHERE p.codigo_empresa_local = e.codigo_empresa
   AND p.codigo_empresa = :codigo_empresa
   AND upper(p.usuario) = upper(session_user))";

const QString kNumeroTitulo = QStringLiteral("Numero do Titulo Precisa Ser Preenchido !");
const QString kEspecie = QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!");

bool emEdicao(const db::Query* q) {
    return q && (q->State() == db::DataSetState::Edit || q->State() == db::DataSetState::Insert);
}

db::Money positivo(const db::Field& f) {
    const db::Money m = f.AsMoney();
    return m > db::Money{} ? m : db::Money{};
}

db::Date diaDe(const db::Field& f) { return f.AsDateTime().DatePart(); }

}  // namespace

db::Money PercentualDe(db::Money percentual, db::Money valor) {
    __extension__ typedef __int128 Int128;  // a product of two int64 needs 128 bits
    const Int128 produto = Int128(percentual.Scaled()) * valor.Scaled();
    const Int128 divisor = Int128(100) * db::Money::kScale;
    const Int128 metade = produto >= 0 ? divisor / 2 : -divisor / 2;
    return db::Money::FromScaled(std::int64_t((produto + metade) / divisor));
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick() {
    if (MainTable->FieldByName("NUMERO_TITULO").IsNull()) MostraEPara(ui::MessageKind::Error, kNumeroTitulo);
    if (MainTable->FieldByName("CODIGO_ESPECIE").IsNull()) MostraEPara(ui::MessageKind::Error, kEspecie);
    if (!Editando()) MainTable->Edit();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!Editando()) MainTable->Edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled()) RG_Origem->setFocus(Qt::OtherFocusReason);
    DBEdit20->setEnabled(true);
    DBEdit20->setReadOnly(false);
    Pinta(DBEdit20, clWindow);
    for (QWidget* c : {static_cast<QWidget*>(b_Empresa), static_cast<QWidget*>(AdrockDBCalcEdit4),
                       static_cast<QWidget*>(DBDateEdit4), static_cast<QWidget*>(edmObservacao),
                       static_cast<QWidget*>(edmObservacaoPagEletronico)})
        c->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& titulo) {
    try {
        if (emEdicao(&titulo)) titulo.Post();
        titulo.ApplyUpdates();
        titulo.CommitUpdates();
        titulo.Edit();
    } catch (...) {
        titulo.Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    const auto depois = [this] {
        ReabreComChave(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
        for (QWidget* c : std::initializer_list<QWidget*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1,
                                                          DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
                                                          DBEdit2, b_Fornecedor})
            c->setEnabled(false);
        MostraAbaNotaEntrada(Origem());
    };
    try {
        db::Query q(kDataBase);
        q.SQL().SetText(kSqlRecarrega);
        q.ParamByName("chave").SetValue(Chave());
        q.Open();
        // The stored title back into the cached row, as read: nothing is written.
        if (!q.IsEmpty()) MainTable->RefreshRowFrom(q, db::RowMatch::ByName);
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    Q_ValorAtualizado.Close();
    Q_ValorAtualizado.SQL().SetText(kSqlValorAtualizado);
    Q_ValorAtualizado.ParamByName("sequencial_titulo_pagar").SetValue(Chave());
    Q_ValorAtualizado.Open();
    if (!Editando()) return;
    MainTable->FieldByName("VALOR_ATUALIZADO")
        .SetValue(Q_ValorAtualizado.IsEmpty() ? db::Value{} : Q_ValorAtualizado.FieldByName("VALOR_ATUALIZADO").AsValue());
    MainTable->FieldByName("VALOR_LIQUIDO").SetAsMoney(CalculaValorAtualizado());
}

db::Money TF_Titulo_Pagar_Detalhe::CalculaValorAtualizado() {
    const db::Query& t = *MainTable;
    if (!t.FieldByName("DATA_BAIXA").IsNull()) return {};
    const db::Date hoje = db::Date::FromYmd(LocalNow().date().year(), LocalNow().date().month(), LocalNow().date().day());
    const db::Money valor = t.FieldByName("VALOR").AsMoney();
    const db::Money abatimento = t.FieldByName("ABATIMENTO").AsMoney();
    const db::Money base = abatimento > db::Money{} ? valor - abatimento : valor;

    const db::Field& vencimento = t.FieldByName("DATA_VENCIMENTO_ORIGINAL");
    db::Money multa, mora;
    if (!vencimento.IsNull()) {
        db::Date referencia = diaDe(vencimento);
        if (hoje.DayOfWeek() == 1 && referencia.DayOfWeek() == 6) referencia = referencia.AddDays(2);
        else if (hoje.DayOfWeek() == 1 && referencia.DayOfWeek() == 7) referencia = referencia.AddDays(1);
        if (hoje > referencia) {
            multa = positivo(t.FieldByName("MULTA"));
            mora = positivo(t.FieldByName("MORA_DIARIA")) * (hoje.DayNumber() - referencia.DayNumber());
        }
    }
    const db::Money juros = positivo(t.FieldByName("VALOR_JUROS"));

    db::Money desconto;
    const db::Field& dataDesconto = t.FieldByName("DATA_DESCONTO");
    if (!dataDesconto.IsNull() && !(diaDe(dataDesconto) < hoje)) {
        const db::Money d = positivo(t.FieldByName("DESCONTO"));
        desconto = t.FieldByName("DESC_TIPO_DESCONTO").AsString() == "%" ? PercentualDe(d, valor) : d;
    }
    db::Money diario;
    if (!vencimento.IsNull() && diaDe(vencimento) > hoje)
        diario = positivo(t.FieldByName("DESCONTO_DIARIO")) * (diaDe(vencimento).DayNumber() - hoje.DayNumber());

    db::Money soma = base + multa + mora + juros;
    if (!(abatimento > db::Money{})) soma -= desconto + diario;
    else soma -= desconto > db::Money{} ? desconto : diario;
    return t.FieldByName("TAXA_BOLETO").AsMoney() + soma;
}

double TF_Titulo_Pagar_Detalhe::CotacaoMoedaHoje(const db::Value& indice) {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlCotacao);
    q.ParamByName("indice").SetValue(indice);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("COTACAO").IsNull()) return 1;
    return q.FieldByName("COTACAO").AsFloat();
}

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const db::Value& empresa, QWidget* controle) {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlEmpresaPermitida);
    q.ParamByName("empresa").SetValue(empresa);
    q.Open();
    if (!q.IsEmpty()) return;
    if (controle) controle->setFocus(Qt::OtherFocusReason);
    throw std::runtime_error("Empresa não permitida!");
}

bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int operacao) {
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const QString palavra = QString::fromLatin1(palavras[operacao]);
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlFuncionario);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("PERMITE_EXCLUIR_DISTRIB_FIN").AsInteger() == 0)
        MostraEPara(ui::MessageKind::Information, QStringLiteral("Usuário não possui permissão para ") + palavra +
                                                      QStringLiteral(" a Distribuição Financeira !"));
    if (db::ToInteger(ValorConfiguracao("APROVACAO_PAGAMENTO")) != 1) return true;
    const std::string situacao = MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
    if (situacao != "A" && situacao != "V") return true;
    if (Origem() != u"P" && !q.FieldByName("ALTERAR_DISTRIBUICAO").IsNull() &&
        q.FieldByName("ALTERAR_DISTRIBUICAO").AsInteger() == 0)
        MostraEPara(ui::MessageKind::Information,
                    QStringLiteral("Usuário não possui permissão para ") + palavra +
                        QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"));
    return true;
}

QString TF_Titulo_Pagar_Detalhe::LimpaNomeArquivo(const QString& texto) {
    static const QString proibidos = QStringLiteral(" \"%*,./:<>?\\|");
    QString limpo = texto;
    for (QChar& c : limpo)
        if (proibidos.contains(c)) c = u'_';
    return limpo;
}

QString TF_Titulo_Pagar_Detalhe::CifraMoeda(const db::Value& moeda) {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlCifra);
    q.ParamByName("codigo_moeda").SetValue(moeda);
    q.Open();
    return q.IsEmpty() ? QString() : QString::fromStdString(q.FieldAt(0).AsString());
}

void TF_Titulo_Pagar_Detalhe::AtualizaPainelFechamentoCambio() {
    bool visivel = pnlFechamentoCambio->isVisibleTo(this);
    const bool lido = MainTable->RequireDatabase()->IgnoreErrors([&] {
        db::Query q(kDataBase);
        q.SQL().SetText(kSqlMoedaNacional);
        q.Open();
        if (!q.IsEmpty())
            visivel = !db::SameValue(MainTable->FieldByName("CODIGO_INDICE").AsValue(), q.FieldAt(0).AsValue());
    });
    if (!lido) visivel = false;
    pnlFechamentoCambio->setVisible(visivel);
    // A view only hides the panel: clearing the exchange closing would turn it into a change to save.
    if (visivel || !Editando() || SomenteVisao()) return;
    // Only what differs is set: an empty closing value already reads as 0, and setting it would count as a change.
    if (!MainTable->FieldByName("DATA_FECHAMENTO_CAMBIO").IsNull())
        MainTable->FieldByName("DATA_FECHAMENTO_CAMBIO").Clear();
    if (!MainTable->FieldByName("VALOR_FECHAMENTO_CAMBIO").AsMoney().IsZero())
        MainTable->FieldByName("VALOR_FECHAMENTO_CAMBIO").SetAsInteger(0);
}

void TF_Titulo_Pagar_Detalhe::DefineLocalCobranca() {
    if (Origem() != u"M") return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlLocalCobranca);
    q.ParamByName("codigo_empresa").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").AsValue());
    q.Open();
    if (q.IsEmpty()) {
        DBEdit13->setEnabled(true);
        B_Local->setEnabled(true);
        Pinta(DBEdit13, clWindow);
        return;
    }
    const db::Field& local = MainTable->FieldByName("CODIGO_EMPRESA_LOCAL");
    if (Editando() && (MainTable->State() == db::DataSetState::Insert || local.IsNull() || local.AsInteger() == 0)) {
        MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsValue());
        MainTable->FieldByName("RAZAO_SOCIAL_LOCAL").SetValue(q.FieldByName("RAZAO_SOCIAL").AsValue());
    }
    DBEdit13->setEnabled(false);
    Pinta(DBEdit13, clMenu);
    B_Local->setEnabled(false);
}

}  // namespace kavri
