// The field clearing of the Banrisul, Safra, Sofisa and Sicoob pages: on a
// new row, the columns the kind does not use are cleared and the kind's
// defaults written, after the page's set-up (ModalidadeTelaNovas.cpp).
#include <array>

#include "ModalidadeTela.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kavri {
namespace {

constexpr const char* kBoleto[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                   "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                   "DATA_PAGAMENTO_BOLETO"};
constexpr const char* kTributo[] = {"ID_FGTS",          "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL",
                                    "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                                    "ID_CONTRIBUINTE",  "NOME_CONTRIBUINTE",          "EXERCICIO",
                                    "VALOR_OUTRAS_ENTIDADES"};
constexpr const char* kInss[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                 "ID_PARAMETRO_PAGAMENTO_INSS"};
constexpr const char* kCanal[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"};
constexpr const char* kPixBoleto[] = {"PIX_QRCODE",             "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                      "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                      "DATA_PAGAMENTO_BOLETO"};

bool VazioOuBrancos(const db::Field& f) { return QString::fromStdString(f.AsString()).trimmed().isEmpty(); }

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposBanrisul() { LimpaCamposNova(tela::Banrisul()); }
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSafra() { LimpaCamposNova(tela::Safra()); }
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSofisa() { LimpaCamposNova(tela::Sofisa()); }
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSicoob() { LimpaCamposNova(tela::Sicoob()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposNova(const tela::PaginaNova& p) {
    if (!Inserindo()) return;
    const QString tipo = TipoAtual();
    const bool banrisul = p.banco == 41;
    const bool safra = p.banco == 422;
    const auto limpa = [this](const auto& colunas) {
        for (const char* c : colunas) Campo(c).Clear();
    };
    const auto grava = [this](const char* coluna, const char* valor) { Campo(coluna).SetAsString(valor); };
    const auto rotulos = [this, &p] {
        for (const char* r : {p.rotuloBanco, p.rotuloTipo}) qobject_cast<QLabel*>(Controle(QString::fromLatin1(r)))->clear();
    };
    QWidget* camara = Controle(QString::fromLatin1(p.camara));
    auto* codigoBarra = qobject_cast<QLineEdit*>(Controle(QString::fromLatin1(p.codigoBarraTT)));

    // Every kind: the payee a person, the taxpayer type, a zero payee bank gone.
    grava("TIPO_PESSOA_FAVORECIDO", "F");
    Campo("TIPO_CONTRIBUINTE").SetAsInteger(2);
    const db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    if (!banco.IsNull() && banco.AsFloat() == 0) Campo("CODIGO_BANCO_FORNECEDOR").Clear();
    if (safra) {
        grava("INDICATIVO_FORMA_PAGAMENTO", "01");
        grava("TIPO_DOCUMENTO", "OUT");
    }

    if (tela::NaLista(p.contasLimpa, tipo)) {
        // Account kinds: the slip, bar-code, tax and social-security columns go.
        if (!safra) camara->setEnabled(true);
        limpa(kBoleto);
        limpa(kTributo);
        limpa(kInss);
        Campo("VALOR_DOCUMENTO").Clear();
        Campo(safra ? "FINALIDADE_DOC" : "INDICATIVO_FORMA_PAGAMENTO").Clear();
        codigoBarra->clear();
        // Coming from a kind outside the account kinds, the bar-code type goes too.
        if (p.anteriores && !V_ModalidadePagamento.isEmpty() && !tela::NaLista(p.anteriores, V_ModalidadePagamento)) {
            Campo("ID_TIPO_CODBAR").Clear();
            rotulos();
        }
        Q_Grid.Close();
        if (!safra) {
            // The transfer defaults.
            const std::pair<const char*, const char*> padroes[] = {
                {"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}};
            for (const auto& [coluna, valor] : padroes)
                if (!banrisul || Campo(coluna).AsString().empty()) grava(coluna, valor);
            if (VazioOuBrancos(Campo("INDICATIVO_FORMA_PAGAMENTO"))) grava("INDICATIVO_FORMA_PAGAMENTO", "01");
            // The clearing house follows the kind.
            if (tela::NaLista(p.canais, tipo)) {
                camara->setEnabled(false);
                grava("CODIGO_COMPENSACAO", tipo == QLatin1String("03") ? "700" : "018");
            } else {
                Campo("CODIGO_COMPENSACAO").Clear();
            }
        }
        V_ModalidadePagamento = tipo;
        // PIX transfer: its channel, and the key in place of the account unless the key type is the account.
        if (banrisul && tipo == QLatin1String("45")) {
            grava("CODIGO_COMPENSACAO", "009");
            if (ckb_Banrisul_tipo_chave_pix->ItemIndex() != 4) {
                LimpaContaFavorecido();
                limpa(std::array{"TIPO_CHAVE", "CHAVE_PIX"});
            }
            limpa(kPixBoleto);
            ChavePixDoFornecedor();
            ckb_Banrisul_tipo_chave_pixClick();
        }
    } else if (tela::NaLista(p.boletos, tipo)) {
        // Slip kinds: the transfer, tax and bar-code columns go.
        limpa(kCanal);
        if (!safra) Campo("INDICATIVO_FORMA_PAGAMENTO").Clear();
        limpa(kTributo);
        limpa(kInss);
        limpa(kBoleto);
        if (safra) {
            limpa(std::array{"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
            rotulos();
        } else {
            grava("FINALIDADE_DOC", "3");
        }
        V_ModalidadePagamento = tipo;
    } else if (tela::NaLista(p.tributos, tipo)) {
        // Taxes without bar code: the transfer and slip columns go.
        limpa(kCanal);
        Campo("INDICATIVO_FORMA_PAGAMENTO").Clear();
        limpa(kBoleto);
        limpa(std::array{"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
        codigoBarra->clear();
        rotulos();
        Q_Grid.Close();
        if (tipo != QLatin1String("16")) {
            Campo("NUMERO_REFERENCIA_TRIBUTO").Clear();
            limpa(kInss);
        }
        grava("FINALIDADE_DOC", "3");
        V_ModalidadePagamento = tipo;
    } else if (tela::NaLista(p.pixes, tipo)) {
        LimpaContaFavorecido();
        limpa(std::array{"TIPO_CHAVE", "CHAVE_PIX"});
        limpa(kPixBoleto);
    }
}

}  // namespace kavri
