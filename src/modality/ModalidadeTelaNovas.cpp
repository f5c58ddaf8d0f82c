// The set-up of the Banrisul, Safra, Sofisa and Sicoob pages: the sheet the
// row's kind needs and the state of its controls. The pages are described in
// ModalidadeTelaTabelasNovas.cpp; the field clearing that follows each set-up
// is in ModalidadeLimpaCampos.cpp.
#include "ModalidadeFolha.h"
#include "ModalidadeTela.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_RotinasInterface.h"
#include "ui/TabPages.h"

namespace kavri {
namespace {

const QString kExercicioDia = QStringLiteral("Exercício (DDMMAAAA)");
const QString kExercicioMes = QStringLiteral("Exercício (MMAAAA)");

}  // namespace

QString TF_Titulo_Pagar_Detalhe_Modalidade::TipoAtual() const {
    return QString::fromStdString(Campo("MODALIDADE_PAGAMENTO").AsString());
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::PixDadosBancarios() const {
    return Campo("MODALIDADE_PAGAMENTO").AsString() == "45" && Campo("TIPO_CHAVE").AsString() == "05";
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheValor(ui::DBRadioGroup* grupo, const QString& valor) {
    if (GuardaOpcao(grupo)) return;
    if (Editando()) Campo(grupo->DataLink()->DataField().toLatin1().constData()).SetAsString(valor.toStdString());
    grupo->SetItemIndex(grupo->Values.indexOf(valor));
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::GuardaOpcao(const ui::DBRadioGroup* grupo) const {
    if (!ExibindoGravada()) return false;
    const db::Field& f = Campo(grupo->DataLink()->DataField().toLatin1().constData());
    return !f.IsNull() && grupo->Values.contains(QString::fromStdString(f.AsString()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTabNova(const tela::PaginaNova& p, bool limpaNovo,
                                                          const std::function<void(const QString&)>& conta) {
    const QString tipo = TipoAtual();
    Visivel(Controle(QString::fromLatin1(p.favorecido)), true);
    if (limpaNovo && Inserindo()) {
        Campo("CODIGO_COMPENSACAO").Clear();
        // The clearing that follows keeps the payee's account for this key type: the set-up must leave it to be seen.
        if (!PixDadosBancarios()) Campo("TIPO_CHAVE").Clear();
    }
    if (tela::NaLista(p.contasConfigura, tipo)) {
        MostraFolhaNova(p, p.conta);
        conta(tipo);
        return;
    }
    if (FolhasNovas(p, tipo)) return;
    auto* abas = qobject_cast<QTabWidget*>(Controle(QString::fromLatin1(p.abas)));
    abas->setVisible(false);
    for (QWidget* folha : ui::Paginas(abas)) ui::MostraAba(abas, folha, false);
}

// The sheet alone, the page control shown.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFolhaNova(const tela::PaginaNova& p, const char* folha) {
    auto* abas = qobject_cast<QTabWidget*>(Controle(QString::fromLatin1(p.abas)));
    FolhaSozinha(abas, Controle(QString::fromLatin1(folha)));
    abas->setVisible(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoNova(const tela::PaginaNova& p) {
    const db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    if (!banco.IsNull() && banco.AsFloat() > 0)
        qobject_cast<ui::DBEdit*>(Controle(QString::fromLatin1(p.bancoFornecedor)))->OnExit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTabBanrisul() {
    const tela::PaginaNova& p = tela::Banrisul();
    ConfiguraTabNova(p, true, [this, &p](const QString& tipo) {
        const auto pix = [this](bool sim) {
            for (QWidget* w : std::initializer_list<QWidget*>{pnlBanrisulPix, ckb_Banrisul_tipo_chave_pix,
                                                              ckb_Banrisul_tipo_conta_pix})
                w->setEnabled(sim);
            HabilitaEdicaoCampo(edt_Banrisul_chave_pix, sim);
        };
        rgpBanrisulCamaraCompensacao->setEnabled(true);
        pix(false);
        ContaBanrisulEditavel(true);
        SaidaBancoNova(p);
        rgpBanrisulCamaraCompensacao->setEnabled(!tela::NaLista("03, 05, 41, 43, 45", tipo));
        if (tela::NaLista("01, 03, 05, 41, 43", tipo)) {
            if (Editando() && tela::NaLista("03, 05", tipo)) Campo("CODIGO_COMPENSACAO").SetAsString("700");
            else if (Editando() && tela::NaLista("41, 43", tipo)) Campo("CODIGO_COMPENSACAO").SetAsString("018");
        } else if (tipo == QLatin1String("45")) {
            pix(true);
            rgpBanrisulCamaraCompensacao->setEnabled(false);
            if (Editando()) Campo("CODIGO_COMPENSACAO").SetAsString("009");
        }
        ckb_Banrisul_tipo_chave_pixClick();
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTabSafra() {
    const tela::PaginaNova& p = tela::Safra();
    ConfiguraTabNova(p, true, [this, &p](const QString& tipo) {
        const bool cheque = tipo == QLatin1String("CHQ");
        Visivel(pnlSafraCamaraCompensacao, !cheque);
        ui::LegendaAba(pgcSafraTipoDocumentos, Controle(QString::fromLatin1(p.conta)),
                       cheque ? QStringLiteral("Cheque Administrativo") : QStringLiteral("DOC / TED / Crédito em Conta"));
        if (!cheque) {
            const int opcao = tipo == QLatin1String("DOC") ? 0 : tipo == QLatin1String("TED") ? 1 : 2;
            EscolheValor(rgpSafraCamaraCompensacao, rgpSafraCamaraCompensacao->Values[opcao]);
            rgpSafraCamaraCompensacao->setEnabled(false);
        }
        for (const char* nome : {"edtSafraBancoFornecedor", "dbeAgenciaSafra", "dbeDigitoAgenciaSafra",
                                 "dbeContaSafra", "dbeDigitoContaSafra"})
            HabilitaEdicaoCampo(Controle(QString::fromLatin1(nome)), true);
        btnSafraBancoFornecedor->setEnabled(true);
        SaidaBancoNova(p);
        EscolheValor(rgSafraTipoDocumento, QStringLiteral("OUT"));
        EscolheValor(rgSafraCodigoOcorrencia, QStringLiteral("01"));
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTabSofisa() { ConfiguraTabCanais(tela::Sofisa()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTabSicoob() { ConfiguraTabCanais(tela::Sicoob()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTabCanais(const tela::PaginaNova& p) {
    ConfiguraTabNova(p, false, [this, &p](const QString& tipo) {
        QWidget* camara = Controle(QString::fromLatin1(p.camara));
        camara->setEnabled(true);
        SaidaBancoNova(p);
        if (tela::NaLista(p.canais, tipo)) {
            camara->setEnabled(false);
            // A new row gets its channel from the clearing.
            if (MainTable->State() == db::DataSetState::Edit)
                Campo("CODIGO_COMPENSACAO").SetAsString(tipo == QLatin1String("03") ? "700" : "018");
        } else if (Editando() && !ExibindoGravada()) {
            // The channel the clerk chose for these kinds stays when the row is shown again.
            Campo("CODIGO_COMPENSACAO").Clear();
        }
    });
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::FolhasNovas(const tela::PaginaNova& p, const QString& tipo) {
    const auto controle = [this](const char* nome) { return Controle(QString::fromLatin1(nome)); };
    if (tela::NaLista(p.boletos, tipo)) {
        MostraFolhaNova(p, p.boleto);
        const bool safra = p.banco == 422;
        if (safra) ui::LegendaAba(pgcSafraTipoDocumentos, controle(p.boleto), QStringLiteral("Liquidação de cobrança"));
        CarregaGridCamposBoleto();
        auto* banco = qobject_cast<ui::DBEdit*>(controle(p.bancoFornecedorTT));
        if (!banco->text().trimmed().isEmpty()) banco->OnExit();
        if (safra && rgSafraTipoDocumentoTT->ItemIndex() < 0) EscolheValor(rgSafraTipoDocumentoTT, QStringLiteral("OUT"));
        if (safra && rgSafraCodigoOcorrenciaTT->ItemIndex() < 0)
            EscolheValor(rgSafraCodigoOcorrenciaTT, QStringLiteral("01"));
    } else if (tela::NaLista(p.tributos, tipo)) {
        MostraFolhaNova(p, p.tributo);
        for (const char* c : p.referencia) Visivel(controle(c), false);
        Visivel(controle(p.favorecido), false);
        const bool dia = tela::NaLista("16, 18", tipo);
        Legenda(qobject_cast<QLabel*>(controle(p.rotuloExercicio)), dia ? kExercicioDia : kExercicioMes);
        qobject_cast<QLineEdit*>(controle(p.exercicio))->setMaxLength(dia ? 8 : 6);
        if (tipo == QLatin1String("16"))
            for (const char* c : p.referencia) Visivel(controle(c), true);
    } else if (tela::NaLista(p.codigoBarra, tipo)) {
        MostraFolhaNova(p, p.contas);
        const auto* layout = qobject_cast<ui::CustomRadioGroup*>(controle(p.layout));
        ConfiguraLayoutTributo(layout->ItemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
    } else if (tela::NaLista(p.pixes, tipo)) {
        MostraFolhaNova(p, p.pix);
        const bool transferencia = tipo == QLatin1String("45");
        ckb_Sofisa_tipo_chave_pix->setEnabled(transferencia);
        edt_Sofisa_chave_pix->setEnabled(transferencia);
        edt_sofisa_pix_qrcode->setEnabled(tipo == QLatin1String("47"));
        EscolheValor(ckb_sofisa_tipo_do_pagamento, ckb_sofisa_tipo_do_pagamento->Values[0]);
    } else {
        return false;
    }
    return true;
}

}  // namespace kavri
