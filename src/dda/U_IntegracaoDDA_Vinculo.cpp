// Linking the DDA window's slips to payable titles: the supplier group of a
// slip, "&Vincular Títulos" over the slips without a title, the pick of a
// title from the "Chave" cell and the check of a typed key.
#include "U_IntegracaoDDA.h"

#include "CandidatosTitulo.h"
#include "TextosVinculo.h"
#include "U_PesquisaTitulosComSimilaridade.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

constexpr int kChaveFornecedores = 10;

constexpr const char* kSqlMesmoCnpj = R"(SELECT f.codigo_fornecedor FROM kavri_mat.fornecedor f
 WHERE substr(kavri.so_numero(f.cgc), 1, 8) = :cnpj
UNION
SELECT f.codigo_fornecedor FROM kavri_mat.fornecedor f
 WHERE substr(kavri.so_numero(f.cgc_matriz), 1, 8) = :cnpj)";

// The import's rule on the group of key 10: face value and original due date; links and modalities not looked at.
constexpr const char* kSqlVinculo = R"(SELECT t.sequencial_titulo_pagar, t.codigo_fornecedor, t.data_vencimento
  FROM kavri_fin.titulo_pagar t
 WHERE t.codigo_fornecedor IN (SELECT numero FROM kavri.clausula_in WHERE chave = 10)
   AND t.valor = :valor::numeric
   AND (:data_vencimento::date IS NULL OR t.data_vencimento_original = :data_vencimento::date)
   AND (t.codigo_empresa_local = :codigo_empresa_local::integer
        OR (:codigo_empresa_local::integer = 0
            AND t.codigo_empresa_local IN (SELECT x.codigo_empresa FROM kavri.empresas_permitidas x)))
   AND t.data_baixa IS NULL
 ORDER BY t.data_vencimento, t.sequencial_titulo_pagar)";

constexpr const char* kPerguntaVincular = "Deseja vincular os registros pendentes? ";
constexpr const char* kVinculados = "Títulos Vinculados com Sucesso!";
constexpr const char* kNadaVinculado =
    "Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, Data "
    "Vencimento e Valor Documento!";

// The list's title fields and the check's columns they are copied from.
struct CampoTitulo {
    const char* lista;
    const char* titulo;
};
constexpr CampoTitulo kCamposTitulo[] = {
    {"CHAVE_TIT", "SEQUENCIAL_TITULO_PAGAR"},       {"NUMERO_TIT", "NUMERO_TITULO"},
    {"DATA_EMISSAO_TIT", "DATA_EMISSAO"},           {"DATA_VENCIMENTO_TIT", "DATA_VENCIMENTO"},
    {"CODIGO_FORNECEDOR_TIT", "CODIGO_FORNECEDOR"}, {"RAZAO_FORNECEDOR_TIT", "RAZAO_SOCIAL"},
    {"VALOR_TIT", "VALOR"},                         {"VALOR_ABERTO_TIT", "VALOR_ABERTO"},
    {"CODIGO_EMPRESA_TITULO", "CODIGO_EMPRESA"},    {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL"},
};

bool SemTitulo(const db::Field& chave) { return chave.IsNull() || chave.AsFloat() == 0; }

}  // namespace

void TF_IntegracaoDDA::CarregaFornecedoresMesmoCNPJ(const QString& cnpj, std::int64_t fornecedor) {
    LimpaClausulaIn(kChaveFornecedores);
    if (fornecedor != 0) GravaClausulaIn(kChaveFornecedores, db::Value(fornecedor));
    // 14 digits, or 15 with a leading zero; not trimmed.
    const QString raiz = cnpj.size() == 14 ? cnpj.left(8) : cnpj.mid(1, 8);
    db::Query q(kDataBase);
    q.Name = "Q_MesmoCNPJ";
    q.SQL().SetText(kSqlMesmoCnpj);
    q.ParamByName("cnpj").SetAsString(raiz.toStdString());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const db::Value codigo = q.FieldByName("CODIGO_FORNECEDOR").AsValue();
        if (db::ToInteger(codigo) != fornecedor) GravaClausulaIn(kChaveFornecedores, codigo);
    }
}

void TF_IntegracaoDDA::GrupoDoItem() {
    const db::Field& fornecedor = Q_IntegracaoDDA.FieldByName("CODIGO_FORNECEDOR");
    CarregaFornecedoresMesmoCNPJ(QString::fromStdString(Q_IntegracaoDDA.FieldByName("CNPJ_FORNECEDOR").AsString()),
                                 fornecedor.IsNull() ? 0 : fornecedor.AsInteger());
}

void TF_IntegracaoDDA::btnVincularClick() {
    db::Query& q = Q_IntegracaoDDA;
    // The loop walks every slip: the clerk's own is the one listed again.
    const db::Value slip = ItemAtual();
    const auto listaNoSlip = [&] {
        VoltaAoItem(slip);
        B_LocalizaClick();
    };
    if (ui::dialogs().message(ui::MessageKind::Question, QString::fromUtf8(kPerguntaVincular),
                              ui::MessageButtons::YesNo) == ui::Answer::Yes) {
        db::Query titulos(kDataBase);
        titulos.Name = "Q_Vinculo";
        titulos.SQL().SetText(kSqlVinculo);
        bool vinculou = false;
        bool recusado = false;
        try {
            for (q.First(); !q.Eof(); q.Next()) {
                if (!SemTitulo(q.FieldByName("CHAVE_TIT"))) continue;
                GrupoDoItem();
                titulos.Close();
                titulos.ParamByName("valor").SetValue(q.FieldByName("VALOR_DOC").AsValue());
                titulos.ParamByName("data_vencimento").SetValue(q.FieldByName("DATA_VENCIMENTO").AsValue());
                titulos.ParamByName("codigo_empresa_local").SetAsInteger(EmpresaTela());
                titulos.Open();
                if (titulos.IsEmpty()) continue;
                q.Edit();
                q.FieldByName("CHAVE_TIT").SetValue(titulos.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
                if (PostaItem())
                    vinculou = true;
                else
                    recusado = true;
            }
        } catch (...) {
            // The items linked before the failure stay linked: the list shows them with their titles. The
            // failure itself is what the error window shows, not a second one of the listing.
            try {
                listaNoSlip();
            } catch (...) {
            }
            throw;
        }
        dda::Mostra(ui::MessageKind::Warning, vinculou ? kVinculados : kNadaVinculado);
        if (recusado) dda::Mostra(ui::MessageKind::Warning, dda::kSemPermissaoSimilar);
    }
    listaNoSlip();
}

// UTILIZA_SIMILARIDADE, empty as 0.
std::int64_t TF_IntegracaoDDA::Similaridade() const {
    const db::Field& f = Q_ParametrosDDA.FieldByName("UTILIZA_SIMILARIDADE");
    return f.IsNull() ? 0 : f.AsInteger();
}

db::Value TF_IntegracaoDDA::EscolheTitulo() {
    const int empresa = EmpresaTela();
    const db::Value valorDoc = Q_IntegracaoDDA.FieldByName("VALOR_DOC").AsValue();
    const db::Value margem = Q_ParametrosDDA.FieldByName("MARGEM_VALOR").AsValue();
    if (Similaridade() == 1) {
        TF_PesquisaTitulosComSimilaridade picker(this);
        const auto prepara = [&](db::Query& lista, const std::string& sql) {
            lista.Close();
            lista.SQL().SetText(sql);
            dda::VinculaValores(lista, empresa, valorDoc, margem);
            lista.Open();
        };
        prepara(picker.Q_Correspondentes, dda::SqlCorrespondentes());
        prepara(picker.Q_Similares, dda::SqlSimilares());
        ui::dialogs().execModal(picker);
        return picker.Result;
    }
    return F_PesquisaGlobal5->Open(dda::SqlPesquisaCandidatos(), 1, 2, 3, pgWordSearch, "",
                                   {{"codigo_empresa_local", db::Value(std::int64_t{empresa})}, {"valor_doc", valorDoc}});
}

bool TF_IntegracaoDDA::ConfereTitulo(const db::Value& chave) {
    Q_TituloPagar.Close();
    dda::VinculaValores(Q_TituloPagar, EmpresaTela(), Q_IntegracaoDDA.FieldByName("VALOR_DOC").AsValue(),
                        Q_ParametrosDDA.FieldByName("MARGEM_VALOR").AsValue());
    Q_TituloPagar.ParamByName("sequencial_titulo_pagar").SetValue(chave);
    Q_TituloPagar.ParamByName("similar").SetAsInteger(Similaridade());
    Q_TituloPagar.Open();
    return !Q_TituloPagar.IsEmpty();
}

void TF_IntegracaoDDA::CopiaTitulo() {
    for (const CampoTitulo& c : kCamposTitulo)
        Q_IntegracaoDDA.FieldByName(c.lista).SetValue(Q_TituloPagar.FieldByName(c.titulo).AsValue());
}

void TF_IntegracaoDDA::LimpaTitulo() {
    for (const CampoTitulo& c : kCamposTitulo) Q_IntegracaoDDA.FieldByName(c.lista).Clear();
}

void TF_IntegracaoDDA::AvisaNaoEncontrado() {
    ui::dialogs().message(ui::MessageKind::Warning,
                          QStringLiteral("Título do Fornecedor \"%1\" não encontrado !")
                              .arg(QString::fromStdString(Q_IntegracaoDDA.FieldByName("NOME_FORNECEDOR").AsString())));
}

void TF_IntegracaoDDA::cxGridCHAVE_TITPropertiesButtonClick() {
    db::Query& q = Q_IntegracaoDDA;
    if (!q.Active() || q.IsEmpty()) return;
    GrupoDoItem();
    const db::Value escolhido = EscolheTitulo();
    if (db::IsNull(escolhido)) return;
    // Also refused while ticked: the old title would stay handed to payment.
    if (TituloJaAtualizado())
        MostraEPara(ui::MessageKind::Error, dda::kJaAtualizado);
    if (!ConfereTitulo(escolhido)) {
        AvisaNaoEncontrado();
        ui::Abort();
    }
    q.Edit();
    CopiaTitulo();
    if (!PostaItem())
        MostraEPara(ui::MessageKind::Warning, dda::kSemPermissaoSimilar);
}

bool TF_IntegracaoDDA::cxGridCHAVE_TITPropertiesValidate(QString& texto) {
    db::Query& q = Q_IntegracaoDDA;
    if (q.State() != db::DataSetState::Edit && q.State() != db::DataSetState::Insert) return true;
    if (TituloJaAtualizado()) {
        dda::Mostra(ui::MessageKind::Error, dda::kJaAtualizado);
        return false;
    }
    // Only an empty text clears the title: blanks are a text that is no number.
    if (texto.isEmpty()) {
        LimpaTitulo();
        return true;
    }
    GrupoDoItem();
    const std::optional<std::string> numero = ui::ParseNumber(texto);
    if (!numero) db::ThrowInvalidValue(texto.toStdString(), db::FieldType::Float);
    if (!ConfereTitulo(db::Value(*numero))) {
        AvisaNaoEncontrado();
        return false;
    }
    CopiaTitulo();
    if (!PostaItem()) {
        dda::Mostra(ui::MessageKind::Warning, dda::kSemPermissaoSimilar);
        return false;
    }
    texto = ui::EditText(q.FieldByName("CHAVE_TIT").AsValue());
    return true;
}

}  // namespace kavri
