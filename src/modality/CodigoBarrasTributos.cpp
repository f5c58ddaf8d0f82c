// Utility and tax bar codes on the five "Contas e Tributos com Código de
// Barras" sheets: the code decoded into blocks, value and due date, the four
// typed blocks checked and joined into the code, and the layout switch.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CodigoBarras.h"
#include "ModalidadeFolha.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/Manipuladores.h"
#include "framework/U_DigitoVerificador.h"
#include "framework/U_RotinasInterface.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

constexpr int kBloco = 12;

const QString kDigitoCodigo = QStringLiteral("Atenção! Dígito Verificador não confere!");
const QString kTamanhoBloco =
    QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
const QString kBloco1Primeiro = QStringLiteral(
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
const QString kDigitoBloco = QStringLiteral("Atenção! Dígito Verificardo não confere!");

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCodigosTributo() {
    const auto folha = [this](const char* nome) { return findChild<QWidget*>(QString::fromLatin1(nome)); };
    // The Banrisul and Sofisa sheets get their layout choice here; the others have theirs.
    for (auto [grupo, nome, aba] :
         {std::tuple{&RdGTipoLayoutTributosBanrisul, "RdGTipoLayoutTributosBanrisul", "tabBanrisulContasTributosComCodigoBarras"},
          std::tuple{&RdGTipoLayoutTributosSofisa, "RdGTipoLayoutTributosSofisa", "tabSofisaContasTributosComCodigoBarras"}}) {
        Folha f(folha(aba), DS_Titulo_Modalidade);
        *grupo = TipoLayout(f, QString::fromLatin1(nome));
    }
    struct Nomes {
        int banco;
        ui::RadioGroup* layout;
        ui::DBEdit** codigo;
        const char* nomeCodigo;
        std::array<std::pair<ui::DBEdit**, const char*>, 4> blocos;
        ui::DBEdit** vencimento;
        const char* nomeVencimento;
        ui::DBEdit** pagamento;
        const char* nomePagamento;
        ui::DBEdit** valor;
        const char* nomeValor;
        QToolButton** limpaCodigo;
        const char* nomeLimpaCodigo;
        QToolButton** limpaBlocos;
        const char* nomeLimpaBlocos;
        bool focoNoCodigo;
    };
#define N(m) &m, #m
    const Nomes nomes[] = {
        {237, rgTipoLayoutBradescoCtaTriComCodigoBarra, N(edtCodBarraBradescoCtaTriComCodigoBarra),
         {{{N(edtLinDig1BradescoCtaTriComCodigoBarra)}, {N(edtLinDig2BradescoCtaTriComCodigoBarra)},
           {N(edtLinDig3BradescoCtaTriComCodigoBarra)}, {N(edtLinDig4BradescoCtaTriComCodigoBarra)}}},
         N(edtDataVencimentoCtaTriComCodigoBarra), N(edtDataPagamentoCtaTriComCodigoBarra),
         N(edtValorCtaTriComCodigoBarra), N(SpeedButton27), N(SpeedButton13), false},
        {33, rgTipoLayoutSantanderCtaTriComCodigoBarra, N(edtCodBarraSantanderCtaTriComCodigoBarra),
         {{{N(edtLinDig1SantanderCtaTriComCodigoBarra)}, {N(edtLinDig2SantanderCtaTriComCodigoBarra)},
           {N(edtLinDig3SantanderCtaTriComCodigoBarra)}, {N(edtLinDig4SantanderCtaTriComCodigoBarra)}}},
         N(edtDataVencimentoSantanderCtaTriComCodigoBarra), N(edtDataPagamentoSantanderCtaTriComCodigoBarra),
         N(edtValorSantanderCtaTriComCodigoBarra), N(SpeedButton24), N(SpeedButton28), false},
        {41, RdGTipoLayoutTributosBanrisul, N(EdtCodBarraBanrisulCtaTriComCodigoBarra),
         {{{N(EdtLinDig1BanrisulCtaTriComCodigoBarra)}, {N(edtLinDig2BanrisulCtaTriComCodigoBarra)},
           {N(edtLinDig3BanrisulCtaTriComCodigoBarra)}, {N(edtLinDig4BanrisulCtaTriComCodigoBarra)}}},
         N(edtDataVencimentoBanrisulCtaTriComCodigoBarra), N(edtDatapagamentoBanrisulCtaTriComCodigoBarra),
         N(edtValorBanrisulCtaTriComCodigoBarra), N(SpeedButton39), N(btnBanrisulCodBrrasLimpaLinhaDigitavel), true},
        {637, RdGTipoLayoutTributosSofisa, N(EdtCodBarraSofisaCtaTriComCodigoBarra),
         {{{N(EdtLinDig1SofisaCtaTriComCodigoBarra)}, {N(EdtLinDig2SofisaCtaTriComCodigoBarra)},
           {N(EdtLinDig3SofisaCtaTriComCodigoBarra)}, {N(EdtLinDig4SofisaCtaTriComCodigoBarra)}}},
         N(EdtDataVencimentoSofisaCtaTriComCodigoBarra), N(cxDBDateEdit2), N(edtValorSofisaCtaTriComCodigoBarra),
         N(btnCodBarraSofisaCtaTriComCodigoBarra), N(btnSofisaCodBrrasLimpaLinhaDigitavel), true},
        {756, RdGTipoLayoutTributosSicoob, N(EdtCodBarraSicoobCtaTriComCodigoBarra),
         {{{N(EdtLinDig1SicoobCtaTriComCodigoBarra)}, {N(EdtLinDig2SicoobCtaTriComCodigoBarra)},
           {N(EdtLinDig3SicoobCtaTriComCodigoBarra)}, {N(EdtLinDig4SicoobCtaTriComCodigoBarra)}}},
         N(EdtDataVencimentoSicoobCtaTriComCodigoBarra), N(EdtDataPagamentoSicoobCtaTriComCodigoBarra),
         N(edtValorSicoobCtaTriComCodigoBarra), N(SpeedButton30), N(SpeedButton32), false},
    };
#undef N
    for (const Nomes& n : nomes) {
        Folha f(n.layout->parentWidget(), DS_Titulo_Modalidade);
        PaginaTributo p{n.banco, n.layout, nullptr, {}, nullptr, nullptr, nullptr, nullptr, nullptr, n.focoNoCodigo};
        f.Linha();
        p.codigo = *n.codigo =
            f.Edit(QString::fromLatin1(n.nomeCodigo), QStringLiteral("Código de Barras"), "CODIGO_BARRA_BOLETO", 0);
        p.codigo->setFixedWidth(LarguraDigitos(p.codigo, kTamanhoCodigoBarras));
        p.limpaCodigo = *n.limpaCodigo = f.Botao(QString::fromLatin1(n.nomeLimpaCodigo), QStringLiteral("Limpar"));
        p.limpaCodigo->setText(QStringLiteral("X"));
        f.Linha();
        const char* colunas[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                 "LINHA_DIGITAVEL_BLOCO4"};
        for (int i = 0; i < 4; ++i) {
            p.blocos[i] = *n.blocos[i].first = f.Edit(QString::fromLatin1(n.blocos[i].second),
                                                      i ? QString() : QStringLiteral("Linha Digitável"), colunas[i], 110);
            p.blocos[i]->setMaxLength(kBloco);
        }
        p.limpaBlocos = *n.limpaBlocos = f.Botao(QString::fromLatin1(n.nomeLimpaBlocos), QStringLiteral("Limpar"));
        p.limpaBlocos->setText(QStringLiteral("X"));
        f.Linha();
        p.vencimento = *n.vencimento =
            f.Edit(QString::fromLatin1(n.nomeVencimento), QStringLiteral("Vencimento"), "DATA_VENCIMENTO_BOLETO", 90);
        p.pagamento = *n.pagamento =
            f.Edit(QString::fromLatin1(n.nomePagamento), QStringLiteral("Pagamento"), "DATA_PAGAMENTO_BOLETO", 90);
        p.valor = *n.valor = f.Edit(QString::fromLatin1(n.nomeValor), QStringLiteral("Valor"), "VALOR", 110);
        paginasTributo_.push_back(p);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaCodigosTributo() {
    for (std::size_t i = 0; i < paginasTributo_.size(); ++i) {
        const PaginaTributo& p = paginasTributo_[i];
        p.codigo->OnExit = [this, i] { CodigoTributoExit(paginasTributo_[i]); };
        for (int b = 0; b < 4; ++b) p.blocos[b]->OnExit = [this, i, b] { BlocoTributoExit(paginasTributo_[i], b); };
        ui::connectGuarded(p.layout, &ui::CustomRadioGroup::itemChosen, this, [this](int item) {
            ConfiguraLayoutTributo(item == 1 ? QStringLiteral("L") : QStringLiteral("B"));
        });
        ui::connectGuarded(p.limpaCodigo, &QAbstractButton::clicked, this, [this, i] {
            const PaginaTributo& pg = paginasTributo_[i];
            pg.codigo->clear();
            pg.codigo->setFocus();
            if (Editando()) Campo("CODIGO_BARRA_BOLETO").Clear();
        });
        ui::connectGuarded(p.limpaBlocos, &QAbstractButton::clicked, this, [this, i] {
            // The block edits show display columns: emptied there, they stay empty when the row is shown again.
            if (Editando()) {
                Campo("LINHA_DIGITAVEL_BOLETO").Clear();
                for (ui::DBEdit* b : paginasTributo_[i].blocos) b->DataLink()->field()->Clear();
            }
            for (ui::DBEdit* b : paginasTributo_[i].blocos) b->clear();
        });
    }
}

std::optional<db::Date> TF_Titulo_Pagar_Detalhe_Modalidade::EmissaoTitulo() const {
    const db::Field& emissao = CampoTitulo("DATA_EMISSAO");
    if (emissao.IsNull()) return std::nullopt;
    return emissao.AsDate();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DecodificaCodBarFEBRABAN(const QString& codigo, TCodBarFEBRABAN& resultado) {
    switch (DecodificaFEBRABAN(codigo, EmissaoTitulo(), resultado)) {
    case FalhaFEBRABAN::Tamanho:
        MostraEPara(ui::MessageKind::Error, kTamanhoCodigo);
    case FalhaFEBRABAN::Digito:
        MostraEPara(ui::MessageKind::Error, kDigitoCodigo);
    case FalhaFEBRABAN::Nenhuma:
        break;
    }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::CodBarTemVencimento(const QString& codigo) {
    return kavri::CodBarTemVencimento(codigo, EmissaoTitulo());
}

const TF_Titulo_Pagar_Detalhe_Modalidade::PaginaTributo* TF_Titulo_Pagar_Detalhe_Modalidade::TributoAtual() const {
    if (!MainTable || !MainTable->Active()) return nullptr;
    const std::int64_t banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    if (banco == 237 && leiaute_pagfor != QLatin1String("CNAB 240")) return nullptr;
    for (const PaginaTributo& p : paginasTributo_)
        if (p.banco == banco) return &p;
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLayoutTributo(const QString& layout) {
    const PaginaTributo* p = TributoAtual();
    if (!p) return;
    const bool codigo = layout == QLatin1String("B");
    HabilitaEdicaoCampo(p->codigo, codigo);
    for (ui::DBEdit* b : p->blocos) HabilitaEdicaoCampo(b, !codigo);
    HabilitaEdicaoCampo(p->vencimento, !CodBarTemVencimento(ui::toQ(Campo("CODIGO_BARRA_BOLETO").AsString())));
    HabilitaEdicaoCampo(p->valor, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoTributoExit(const PaginaTributo& p) {
    const QString codigo = p.codigo->text();
    if (codigo.isEmpty()) return;
    // A code the reader set reaches the column here, as a typed one does while typing.
    if (ui::toQ(Campo("CODIGO_BARRA_BOLETO").AsString()) != codigo) ui::SetFieldText(Campo("CODIGO_BARRA_BOLETO"), codigo);
    TCodBarFEBRABAN r;
    DecodificaCodBarFEBRABAN(codigo, r);
    if (r.DataVencimento) Campo("DATA_VENCIMENTO_BOLETO").SetAsDate(*r.DataVencimento);
    const QString blocos[] = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3,
                              r.linhaDigitavelBloco4};
    const char* colunas[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                             "LINHA_DIGITAVEL_BLOCO4"};
    for (int i = 0; i < 4; ++i) Campo(colunas[i]).SetAsString(ui::fromQ(blocos[i]));
    Campo("LINHA_DIGITAVEL_BOLETO").SetAsString(ui::fromQ(blocos[0] + blocos[1] + blocos[2] + blocos[3]));
    Campo("VALOR").SetAsMoney(r.Valor);
    if (p.banco == 33) Campo("VALOR_DOCUMENTO").SetAsMoney(r.Valor);
    HabilitaEdicaoCampo(p.vencimento, !r.DataVencimento.has_value());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoTributoExit(const PaginaTributo& p, int bloco) {
    if (p.layout->ItemIndex() != 1) return;
    ui::DBEdit* edit = p.blocos[bloco];
    const QString texto = edit->text();
    if (texto.isEmpty()) return;
    const auto recusa = [](ui::MessageKind tipo, const QString& mensagem, QWidget* foco) {
        ui::dialogs().message(tipo, mensagem);
        foco->setFocus();
        ui::Abort();
    };
    if (texto.size() != kBloco) recusa(ui::MessageKind::Warning, kTamanhoBloco, edit);
    const QString primeiro = p.blocos[0]->text();
    if (primeiro.size() < kBloco) recusa(ui::MessageKind::Warning, kBloco1Primeiro, p.focoNoCodigo ? p.codigo : edit);
    const int modulo = ModuloFEBRABAN(primeiro.at(2));
    if (CalculaDigito(texto.left(kBloco - 1), modulo) != DigitoOuZero(texto.at(kBloco - 1)))
        recusa(ui::MessageKind::Error, kDigitoBloco, edit);
    QString linha, codigo;
    for (ui::DBEdit* b : p.blocos) {
        linha += b->text();
        codigo += b->text().left(kBloco - 1);
    }
    if (linha.size() != 4 * kBloco) return;
    Campo("CODIGO_BARRA_BOLETO").SetAsString(ui::fromQ(codigo));
    CodigoTributoExit(p);
}

}  // namespace kavri
