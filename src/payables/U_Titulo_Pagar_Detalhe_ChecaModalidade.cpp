// The checks and adjustments a payment-modality row of the title goes
// through before it is stored: the payee's document and PIX data by paying
// bank, the slip fields, the amount left on the title, the slip's value, the
// Bradesco payee account, the paying bank, same-bank kinds and the slip data
// of Bradesco CNAB 240 and Sicoob. A refusal leaves what the steps before it
// changed in the row.
#include <set>

#include "U_Titulo_Pagar_Detalhe.h"
#include "framework/Manipuladores.h"
#include "framework/U_CheckCPFCGC.h"
#include "framework/U_DigitoVerificador.h"
#include "framework/U_RotinasBD.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kavri {
namespace {

const QString kTipoChaveSemChave = QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix.");
const QString kEmailInvalido = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
const QString kCpfCnpjInvalido =
    QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
const QString kChaveObrigatoriaConta = QStringLiteral(
    "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
    "45.\r\nFavor Verificar!");
const QString kChaveObrigatoria = QStringLiteral(
    "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!");
const QString kQRCodeObrigatorioConta = QStringLiteral(
    "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
    "Verificar!");
const QString kQRCodeObrigatorio =
    QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!");
const QString kCnpjInvalido = QStringLiteral("CNPJ do Favorecido inválido !");
const QString kCpfInvalido = QStringLiteral("CPF do Favorecido inválido !");
const QString kValorMaior = QStringLiteral("O valor a pagar não pode ser maior que o valor do título!");
const QString kValorBoleto = QStringLiteral(
    "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!");
const QString kInformeBanco = QStringLiteral("É necessário informar o Banco! ");
const QString kMesmoBanco =
    QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
const QString kBancosDiferentes =
    QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
const QString kSomenteUnibanco =
    QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
const QString kCodigoBarras =
    QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
const QString kDataVencimento =
    QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.");
const QString kDataPagamento =
    QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");

// A field holding only spaces is not empty here.
bool vazio(const db::Field& f) { return f.IsNull() || f.AsString().empty(); }
// A default-constructed date counts as unset too.
bool dataVazia(const db::Field& f) { return f.IsNull() || f.AsDate() == db::Date{}; }
QString textoDe(const db::Field& f) { return QString::fromStdString(f.AsString()); }

// A kind by its number ("05" is 5); a code that is no number is in no set.
int numeroDoTipo(const db::Field& f) {
    bool ok = false;
    const int n = textoDe(f).trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Shows the message, then moves focus to foco only when it can take it (visible, enabled and
// focusable), then aborts through ui::Abort; being noreturn, no caller code after it runs.
[[noreturn]] void recusa(ui::MessageKind tipo, const QString& texto, QWidget* foco) {
    ui::dialogs().message(tipo, texto);
    if (foco && foco->isVisible() && foco->isEnabled() && foco->focusPolicy() != Qt::NoFocus)
        foco->setFocus(Qt::OtherFocusReason);
    ui::Abort();
}

// "1" and "2" as the PIX kinds write the account type.
void tipoContaPix(db::Field& tipoConta) {
    const std::string t = tipoConta.AsString();
    // Pads a one-character type: "1" becomes "01". "01" or any other value is left as is, so a
    // second call has no further effect.
    if (t == "1" || t == "2") tipoConta.SetAsString("0" + t);
}

db::Money centavos(db::Money m) { return m.RoundedToCents(); }

}  // namespace

// Rounds valor to digitos decimal places, with ties going to the even digit. If kScale is 10000
// and digitos is 2, passo is 100. A scaled 12350 gives inteiro 123 and resto 50; dobro equals
// passo and 123 is odd, so the result is 1.24, while 12250 stays 1.22. For -12350 the truncating
// division gives -123, and the sign step makes it -1.24.
db::Money TF_Titulo_Pagar_Detalhe::ArredondaValor(int digitos, db::Money valor) {
    std::int64_t passo = db::Money::kScale;
    // The loop stops at passo 1, so asking for more digits than the scale holds returns the value
    // unchanged.
    for (int i = 0; i < digitos && passo > 1; ++i) passo /= 10;
    const std::int64_t escalado = valor.Scaled();
    std::int64_t inteiro = escalado / passo;
    const std::int64_t resto = escalado % passo;
    const std::int64_t dobro = 2 * (resto < 0 ? -resto : resto);
    const int sinal = escalado < 0 ? -1 : 1;
    if (dobro > passo || (dobro == passo && inteiro % 2 != 0)) inteiro += sinal;
    return db::Money::FromScaled(inteiro * passo);
}

void TF_Titulo_Pagar_Detalhe::ValidaDocumentoFavorecido() {
    // The whole check runs only when the configuration value is 1.
    if (db::ToInteger(ValorConfiguracao("validar_cnpj_cpf")) != 1) return;
    const db::Query& m = Q_Titulo_Modalidade;
    const QString documento = textoDe(m.FieldByName("CNPJ_CPF_FAVORECIDO")).trimmed();
    // A row with neither payee name nor document is not checked; a name with an empty document
    // always fails below.
    if (textoDe(m.FieldByName("RAZAO_SOCIAL_FAVORECIDO")).trimmed().isEmpty() && documento.isEmpty()) return;
    const bool juridica = m.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString() == "J";
    // Any person type other than "J", null included, is checked as a CPF.
    const bool valido = juridica ? TCheckCGC::Valido(documento) : TCheckCPF::Valido(documento);
    if (!valido || documento.isEmpty()) MostraEPara(ui::MessageKind::Error, juridica ? kCnpjInvalido : kCpfInvalido);
}

void TF_Titulo_Pagar_Detalhe::ChecaChavePix(bool comTipoConta) {
    db::Query& m = Q_Titulo_Modalidade;
    const db::Field& tipoChave = m.FieldByName("TIPO_CHAVE");
    const db::Field& chave = m.FieldByName("CHAVE_PIX");
    db::Field& tipoConta = m.FieldByName("TIPO_CONTA");
    // The order sets which message the user sees first: a chosen key type with no key is reported
    // before format errors and before the final required-fields check.
    if (!tipoChave.IsNull() && vazio(chave)) MostraEPara(ui::MessageKind::Warning, kTipoChaveSemChave);
    // Itaú writes the account type before it looks at the key.
    if (!comTipoConta) tipoContaPix(tipoConta);
    if (tipoChave.AsString() == "02" && !textoDe(chave).contains(u'@'))
        MostraEPara(ui::MessageKind::Error, kEmailInvalido);
    // Length counts the trimmed key, so surrounding spaces do not count toward 11 or 14.
    const qsizetype tamanho = textoDe(chave).trimmed().size();
    if (tipoChave.AsString() == "03" && tamanho != 11 && tamanho != 14)
        MostraEPara(ui::MessageKind::Error, kCpfCnpjInvalido);
    if (comTipoConta) tipoContaPix(tipoConta);
    // The account type is required only when comTipoConta is set; FINALIDADE_DOC is always
    // required.
    if (vazio(tipoChave) || vazio(chave) || (comTipoConta && vazio(tipoConta)) || vazio(m.FieldByName("FINALIDADE_DOC")))
        MostraEPara(ui::MessageKind::Warning, comTipoConta ? kChaveObrigatoriaConta : kChaveObrigatoria);
}

void TF_Titulo_Pagar_Detalhe::ChecaQRCodePix(bool comTipoConta) {
    db::Query& m = Q_Titulo_Modalidade;
    tipoContaPix(m.FieldByName("TIPO_CONTA"));
    // QR code and FINALIDADE_DOC are always required, the account type only with comTipoConta.
    if (vazio(m.FieldByName("PIX_QRCODE")) || (comTipoConta && vazio(m.FieldByName("TIPO_CONTA"))) ||
        vazio(m.FieldByName("FINALIDADE_DOC")))
        MostraEPara(ui::MessageKind::Warning, comTipoConta ? kQRCodeObrigatorioConta : kQRCodeObrigatorio);
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost() {
    db::Query& m = Q_Titulo_Modalidade;
    const std::int64_t banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
    const int tipo = numeroDoTipo(m.FieldByName("MODALIDADE_PAGAMENTO"));
    // A modality code that is no number gives -1, which is in none of these sets, so such rows
    // still get the document check.
    const auto umDe = [tipo](std::initializer_list<int> tipos) { return std::set<int>(tipos).contains(tipo); };
    // Only these six bank codes get payee document or PIX checks; any other bank goes straight to
    // the shared steps below. Modalities 45 and 47 are the PIX key and QR-code ones, as their
    // messages say.
    switch (banco) {
    case 237:
        // Bank 237 checks the PIX data with the account type, then always checks the document.
        if (tipo == 45) ChecaChavePix(true);
        if (tipo == 47) ChecaQRCodePix(true);
        ValidaDocumentoFavorecido();
        break;
    case 399:
        // The document check is skipped only when FINALIDADE_DOC reads as 22, e.g. "22" or " 22".
        if (numeroDoTipo(m.FieldByName("FINALIDADE_DOC")) != 22) ValidaDocumentoFavorecido();
        break;
    case 1:
        if (!umDe({11, 16, 17, 18, 21, 22, 23, 24})) ValidaDocumentoFavorecido();
        break;
    case 275:
        if (!umDe({16, 17, 18, 22, 23, 24, 25, 26, 27})) ValidaDocumentoFavorecido();
        break;
    case 409:
        if (!umDe({5, 6, 7})) ValidaDocumentoFavorecido();
        break;
    case 341:
        if (!umDe({16, 17, 18, 19, 22, 25, 27, 28})) ValidaDocumentoFavorecido();
        if (tipo == 45) ChecaChavePix(false);
        if (tipo == 47) ChecaQRCodePix(false);
        break;
    default: break;
    }
    // Runs before the value checks, so they read the row as it leaves this call.
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
    ChecaValorAPagar();
    ChecaValorBoleto();
    // The modality must be exactly the string "31" here, not a numeric match.
    if (m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger() == 237 &&
        m.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "31") {
        const QString conta = textoDe(m.FieldByName("CONTA_CORRENTE_FORNECEDOR"));
        // Separators in the payee account are warned about before check digits are computed from
        // it.
        if (conta.contains(u'.') || conta.contains(u'-'))
            MostraEPara(ui::MessageKind::Warning, QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                                                      QStringLiteral(") possui caracteres especiais. Verifique o "
                                                                     "cadastro de Entidades!"));
        // Both check digits are recomputed with DigitoModulo11 from the stored agency and account,
        // replacing whatever the row held.
        m.FieldByName("DIGITO_AGENCIA_FORNECEDOR")
            .SetAsString(DigitoModulo11(textoDe(m.FieldByName("CODIGO_AGENCIA_FORNECEDOR"))).toStdString());
        m.FieldByName("DIGITO_CONTA_FORNECEDOR").SetAsString(DigitoModulo11(conta).toStdString());
    }
    // The missing-bank error comes only after the bank-specific and value steps have run.
    if (m.FieldByName("CODIGO_BANCO_MODALIDADE").IsNull()) MostraEPara(ui::MessageKind::Error, kInformeBanco);
    ChecaBancos();
    ChecaDadosBoleto();
}

void TF_Titulo_Pagar_Detalhe::ChecaValorAPagar() {
    const db::Query& m = Q_Titulo_Modalidade;
    db::Money total = ValorCobertoPorModalidades();
    const db::Field& valor = m.FieldByName("VALOR");
    // In Edit, the row's stored value is swapped for the edited one; in Insert, the new value is
    // added. E.g. covered 100.00 with this row edited from 30.00 to 50.00 gives 120.00. Against a
    // net value of 110.00 the row is refused, while a net value of 120.00 passes, since only a
    // smaller net value refuses.
    if (m.State() == db::DataSetState::Edit) total = total - db::ToMoney(valor.OldValue()) + valor.AsMoney();
    else if (m.State() == db::DataSetState::Insert) total += valor.AsMoney();
    if (ArredondaValor(2, MainTable->FieldByName("VALOR_LIQUIDO").AsMoney()) < ArredondaValor(2, total))
        recusa(ui::MessageKind::Warning, kValorMaior,
               F_Titulo_Pagar_Detalhe_Modalidade ? F_Titulo_Pagar_Detalhe_Modalidade->DBEdit1 : nullptr);
}

// The slip's face value must be one of the title's amounts; a payee at Santander is not compared.
void TF_Titulo_Pagar_Detalhe::ChecaValorBoleto() {
    const db::Query& m = Q_Titulo_Modalidade;
    if (m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger() == 33) return;
    const db::Money documento = centavos(m.FieldByName("VALOR_DOCUMENTO").AsMoney());
    // A slip value of zero or less is not compared.
    if (!(documento > db::Money{})) return;
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
        if (centavos(MainTable->FieldByName(campo).AsMoney()) == documento) return;
    recusa(ui::MessageKind::Warning, kValorBoleto,
           F_Titulo_Pagar_Detalhe_Modalidade ? F_Titulo_Pagar_Detalhe_Modalidade->DBComboBox1 : nullptr);
}

void TF_Titulo_Pagar_Detalhe::ChecaBancos() {
    const db::Query& m = Q_Titulo_Modalidade;
    const std::int64_t banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
    const db::Field& favorecido = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
    const std::string tipo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    const auto umDe = [&tipo](std::initializer_list<const char*> tipos) {
        for (const char* t : tipos)
            if (tipo == t) return true;
        return false;
    };
    // A null payee bank never counts as the same bank, so same-bank modalities fail and
    // different-bank ones pass.
    const bool mesmo = !favorecido.IsNull() && favorecido.AsInteger() == banco;
    if (banco == 399) {
        // For bank 399, some modalities need the payee at the same bank, and "03"/"31" need a
        // different one.
        if (umDe({"01", "02", "05", "07", "34", "30"}) && !mesmo) MostraEPara(ui::MessageKind::Warning, kMesmoBanco);
        if (umDe({"03", "31"}) && mesmo) MostraEPara(ui::MessageKind::Warning, kBancosDiferentes);
    }
    // Bank 409 allows modalities "02" to "04" only to payees at the same bank.
    if (banco == 409 && umDe({"02", "03", "04"}) && !mesmo) MostraEPara(ui::MessageKind::Warning, kSomenteUnibanco);
}

void TF_Titulo_Pagar_Detalhe::ChecaDadosBoleto() {
    db::Query& m = Q_Titulo_Modalidade;
    const std::int64_t banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
    const std::string tipo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    // Bank 33 keeps a bar code only for modalities "11", "30" and "31", and skips the rest of
    // these checks.
    if (banco == 33) {
        if (tipo != "11" && tipo != "30" && tipo != "31") m.FieldByName("CODIGO_BARRA_BOLETO").Clear();
        return;
    }
    const bool cnab240 = F_Titulo_Pagar_Detalhe_Modalidade &&
                         F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor == QLatin1String("CNAB 240");
    // Past here, only bank 237 with the CNAB 240 layout in the modality form, or bank 756, is
    // handled; with no modality form, bank 237 is skipped.
    if (!(banco == 237 && cnab240) && banco != 756) return;
    if (banco == 756) ValidaDocumentoFavorecido();
    if (vazio(m.FieldByName("CODIGO_BANCO"))) m.FieldByName("CODIGO_BANCO").SetAsInteger(banco);
    // Modality "11" needs a bar code, a due date and a payment date, checked in that order.
    if (tipo == "11") {
        if (vazio(m.FieldByName("CODIGO_BARRA_BOLETO"))) MostraEPara(ui::MessageKind::Error, kCodigoBarras);
        if (dataVazia(m.FieldByName("DATA_VENCIMENTO_BOLETO"))) MostraEPara(ui::MessageKind::Error, kDataVencimento);
        if (dataVazia(m.FieldByName("DATA_PAGAMENTO_BOLETO"))) MostraEPara(ui::MessageKind::Error, kDataPagamento);
    }
    // Bank 756 keeps the tax and INSS fields only for modality "16"; for any other modality they
    // are cleared.
    if (banco == 756 && tipo != "16")
        for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                  "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
            m.FieldByName(campo).Clear();
}

}  // namespace kavri
