/*
 * Builds the receipt layouts as bands of text, line and image items whose text items read
 * ReciboTabela columns by index. Montador keeps a running y and a line pitch: each block helper
 * appends its items at the current y and moves y down, and each band's height is taken from its
 * final y. B, C and E stack two copies in one detail band. D spreads a receipt over a supplier
 * group's header, one FORMAS line per row and the footer, and A and F lay out one receipt per row.
 * Image items have no picture until PoeLogotipo sets one.
 */
#include "ReciboLayouts.h"

namespace kavri::recibo {

namespace {
// Default pitch: item heights and every Desce are multiples of it, so Desce(2.5) moves 37.5 and a
// four-line field is 60 high.
constexpr double kLinha = 15;
// Layout C's copies carry the payment forms and observations: at this pitch both fit on one A4 page.
constexpr double kLinhaC = 14;
constexpr double kMargem = 24;    // 6.35 mm
constexpr double kMargemF = 19.2;  // 5.08 mm

// Used by B to E; Declaracao gives it a 380-wide label, with the FIRMA column in bold on the rest
// of the line.
const QString kDeclaro = QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma");
const QString kQuitacao = QStringLiteral(
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");

// A new font per item, so size and weight can vary while the family stays the same.
QFont Fonte(int pontos, bool negrito = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

// Places items line by line down a band.
class Montador {
public:
    // Keeps references to the band and the table, so both must outlive it. Campo resolves each
    // column name when the field is placed, so a name the table lacks throws there, while the
    // layout is being built.
    Montador(report::Band& banda, const ReciboTabela& tabela, double largura, double topo = 0, double linha = kLinha)
        : y(topo), banda_(banda), tabela_(tabela), largura_(largura), linha_(linha) {}

    // Adds fixed text at the current y, linha_ * linhas high, and leaves y alone: items placed
    // before the next Desce share a line.
    void Rotulo(double x, double w, const QString& texto, bool negrito = false, int pontos = 8, double linhas = 1) {
        report::TextItem i;
        i.rect = {x, y, w, linha_ * linhas};
        i.text = texto;
        i.font = Fonte(pontos, negrito);
        banda_.items.push_back(i);
    }
    // A field over more than one line wraps and starts at the top, e.g. linhas 4 at kLinha gives a
    // 60-high block; a one-line field is centred vertically.
    void Campo(double x, double w, const char* coluna, double linhas = 1, bool negrito = false) {
        report::TextItem i;
        i.rect = {x, y, w, linha_ * linhas};
        i.column = tabela_.Coluna(QString::fromLatin1(coluna));
        i.font = Fonte(8, negrito);
        i.wordWrap = linhas > 1;
        i.alignment = Qt::AlignLeft | (linhas > 1 ? Qt::AlignTop : Qt::AlignVCenter);
        banda_.items.push_back(i);
    }
    // A label and its column on one line.
    void Par(const QString& rotulo, const char* coluna, double x = 0, double wRotulo = 120) {
        Rotulo(x, wRotulo, rotulo, true);
        // The field runs from the caption's end to the right edge: with x 0 and wRotulo 120 it is
        // largura - 120 wide.
        Campo(x + wRotulo, largura_ - x - wRotulo, coluna);
        Desce();
    }
    void Frase(const QString& texto, bool negrito = false) {
        Rotulo(0, largura_, texto, negrito);
        Desce();
    }
    void Traco(double x, double w) {
        report::LineItem l;
        l.line = QLineF(x, y, x + w, y);
        banda_.items.push_back(l);
    }
    // A 90 by 40 image, taller than the 15 of a line, so Cabecalho moves down three lines (45) to
    // clear it.
    void Logotipo() {
        report::ImageItem img;
        img.rect = {0, y, 90, 40};
        img.stretch = false;
        banda_.items.push_back(img);
    }
    void Desce(double linhas = 1) { y += linha_ * linhas; }
    double Largura() const { return largura_; }

    double y;

private:
    report::Band& banda_;
    const ReciboTabela& tabela_;
    double largura_;
    double linha_;
};

// The report keeps the table's address, so the table must stay alive while the report reads it.
void Pagina(report::Report& r, const ReciboTabela& t, double margem) {
    r.page.margins = QMarginsF(margem, margem, margem, margem);
    r.data = &t;
}

// Logo, title and the amount received.
void Cabecalho(Montador& m) {
    m.Logotipo();
    m.Rotulo(100, 200, QStringLiteral("  Recibo"), true, 16, 2);  // beside the logo, clear of a line above
    // Caption at largura - 230, R$ at largura - 130 and the value's 110 ending at the right edge,
    // so the amount block sits flush right.
    m.Rotulo(m.Largura() - 230, 100, QStringLiteral("Valor Recebido"), true);
    m.Rotulo(m.Largura() - 130, 20, QStringLiteral("R$"), true);
    m.Campo(m.Largura() - 110, 110, "VALOR", 1, true);
    m.Desce(3);
}

// Layout F captions the branch and the state registration in words of its own.
void BlocoEmpresa(Montador& m, const QString& filial = QStringLiteral("Filial"),
                  const QString& inscricao = QStringLiteral("Inscr. Est.")) {
    m.Par(QStringLiteral("Empresa"), "EMPRESA");
    m.Par(filial, "FILIAL");
    m.Par(QString(), "ENDERECO_EMPRESA");
    m.Par(QStringLiteral("Fone/Fax"), "FAX");
    m.Par(inscricao, "INSCRICAO_ESTADUAL");
    m.Par(QStringLiteral("CNPJ"), "CGC_EMPRESA");
    m.Desce(0.5);
}

void Declaracao(Montador& m, const QString& declaro) {
    m.Rotulo(0, 380, declaro);
    m.Campo(380, m.Largura() - 380, "FIRMA", 1, true);
    m.Desce();
    m.Campo(0, m.Largura(), "IMPORTANCIA", 2);
    m.Desce(2);
    m.Campo(0, m.Largura(), "REFERENTE");
    m.Desce();
}

void Assinatura(Montador& m) {
    m.Campo(0, m.Largura(), "CIDADE_DATA");
    m.Desce(2.5);
    m.Traco(m.Largura() - 280, 280);
    m.Rotulo(m.Largura() - 280, 280, QStringLiteral("Assinatura"));
    m.Desce(1.5);
}

void BlocoFavorecido(Montador& m) {
    m.Par(QStringLiteral("Nome"), "RAZAO_SOCIAL_FORNECEDOR");
    m.Par(QStringLiteral("Endereço"), "ENDERECO_FORNECEDOR");
    m.Par(QStringLiteral("Cidade"), "CIDADE_FORNECEDOR");
    m.Par(QStringLiteral("CPF/CNPJ:"), "CGC");
}

// B is the plain copy; E adds the due-date line, and C adds the payment forms and observations.
enum class Variante { B, C, E };

// One copy of the receipt of layouts B, C and E.
void Via(Montador& m, Variante v, const QString& via) {
    Cabecalho(m);
    BlocoEmpresa(m);
    Declaracao(m, kDeclaro);
    m.Par(QStringLiteral("Título(s):"), "NUMERO_TITULO");
    m.Par(QStringLiteral("Emissão(ões):"), "EMISSAO");
    if (v == Variante::E) m.Par(QStringLiteral("Vencimento(s):"), "VENCIMENTO");
    if (v == Variante::C) {
        m.Frase(QStringLiteral("Através das formas de pagamento:"), true);
        m.Campo(0, m.Largura(), "FORMAS", 4);
        m.Desce(4);
        m.Frase(QStringLiteral("Observações:"), true);
        // Titles and observations sit side by side, four lines each, so the one Desce(4) clears
        // both.
        m.Campo(0, 180, "TITULOS", 4);
        m.Campo(180, m.Largura() - 180, "OBSERVACOES", 4);
        m.Desce(4);
    }
    m.Frase(kQuitacao);
    Assinatura(m);
    BlocoFavorecido(m);
    m.Rotulo(m.Largura() - 80, 80, via, true);
    m.Desce(1.5);
}

// Both copies go into the detail band, split by a full-width rule, and the band is as high as the
// final y, so each row prints both copies; C's smaller pitch shrinks the whole band.
void DuasVias(report::Report& r, const ReciboTabela& t, Variante v, double linha = kLinha) {
    Pagina(r, t, kMargem);
    Montador m(r.detail, t, r.page.BandWidth(), 0, linha);
    Via(m, v, QStringLiteral("1ª Via"));
    m.Traco(0, m.Largura());
    m.Desce(0.5);
    Via(m, v, QStringLiteral("2ª Via"));
    r.detail.height = m.y;
}
}  // namespace

void MontaLayoutBE(report::Report& r, const ReciboTabela& t, bool vencimentos) {
    DuasVias(r, t, vencimentos ? Variante::E : Variante::B);
}

void MontaLayoutC(report::Report& r, const ReciboTabela& t) { DuasVias(r, t, Variante::C, kLinhaC); }

// The header carries the receipt down to the payment-forms caption, the detail holds one FORMAS
// line, and the footer holds the closing, signature, payee and a fixed 1ª Via label. Each band is
// sized by its own Montador's final y.
void MontaLayoutD(report::Report& r, const ReciboTabela& t) {
    Pagina(r, t, kMargem);
    const double largura = r.page.BandWidth();
    report::Group g;
    g.keyColumn = t.Coluna(QStringLiteral("CODIGO_FORNECEDOR"));
    Montador h(g.header, t, largura);
    Cabecalho(h);
    BlocoEmpresa(h);
    Declaracao(h, kDeclaro);
    h.Par(QStringLiteral("Título(s):"), "NUMERO_TITULO");
    h.Par(QStringLiteral("Emissão(ões):"), "EMISSAO");
    h.Frase(QStringLiteral("Através das formas de pagamento:"), true);
    g.header.height = h.y;
    // The footer starts half a line (7.5) down, leaving a gap after the last payment line.
    Montador f(g.footer, t, largura, kLinha * 0.5);
    f.Frase(kQuitacao);
    Assinatura(f);
    BlocoFavorecido(f);
    f.Rotulo(largura - 80, 80, QStringLiteral("1ª Via"), true);
    f.Desce(1.5);
    g.footer.height = f.y;
    r.groups.push_back(std::move(g));
    Montador d(r.detail, t, largura);
    d.Campo(0, largura, "FORMAS");
    r.detail.height = kLinha;
}

// One receipt per row with the narrower kMargemF; the copy's name comes from the VIA column, so
// each row labels itself.
void MontaLayoutF(report::Report& r, const ReciboTabela& t) {
    Pagina(r, t, kMargemF);
    Montador m(r.detail, t, r.page.BandWidth());
    Cabecalho(m);
    BlocoEmpresa(m, QStringLiteral("Endereço"), QStringLiteral("Inscrição Estadual"));
    Declaracao(m, QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa "));
    m.Par(QStringLiteral("Título(s):"), "NUMERO_TITULO");
    m.Par(QStringLiteral("Data de Emissão:"), "EMISSAO");
    m.Par(QStringLiteral("Observação:"), "OBSERVACAO");
    m.Frase(QStringLiteral("Através das formas de Pagamento:"), true);
    m.Campo(0, m.Largura(), "FORMAS", 1);
    // Campo has just pushed a TextItem, so back() is this FORMAS field; it is the only item of
    // this layout with autoHeight set.
    std::get<report::TextItem>(r.detail.items.back()).autoHeight = true;
    m.Desce(1.5);
    m.Campo(0, m.Largura(), "FECHAMENTO");
    m.Desce();
    Assinatura(m);
    BlocoFavorecido(m);
    m.Campo(m.Largura() - 80, 80, "VIA", 1, true);
    m.Desce(2);
    m.Traco(0, m.Largura());
    m.Desce(0.5);
    r.detail.height = m.y;
}

void MontaLayoutA(report::Report& r, const ReciboTabela& t) {
    Pagina(r, t, kMargem);
    r.printToFileAllowed = false;  // this receipt is only ever printed on paper
    const double largura = r.page.BandWidth();
    Montador m(r.detail, t, largura);
    m.Rotulo(0, largura, QStringLiteral("R E C I B O"), true, 16);
    m.Desce(2.5);
    const std::pair<QString, const char*> valores[] = {
        {QStringLiteral("VALOR ....................."), "VALOR"},
        {QStringLiteral("ACRÉSCIMOS.........."), "ACRESCIMOS"},
        {QStringLiteral("DESCONTOS..........."), "DESCONTOS"},
        {QStringLiteral("LÍQUIDO..................."), "VALOR_LIQUIDO"}};
    // Each caption, R$ and value form one line; the value Campo just pushed is then right-aligned
    // so the four figures line up at the right edge.
    for (const auto& [rotulo, coluna] : valores) {
        m.Rotulo(largura - 300, 160, rotulo, true);
        m.Rotulo(largura - 140, 20, QStringLiteral("R$"), true);
        m.Campo(largura - 120, 120, coluna);
        std::get<report::TextItem>(r.detail.items.back()).alignment = Qt::AlignRight | Qt::AlignVCenter;
        m.Desce();
    }
    m.Desce(0.5);
    m.Rotulo(0, 120, QStringLiteral("A Importância de :"), true);
    m.Campo(120, largura - 120, "EXTENSO", 2);
    m.Desce(2);
    m.Par(QStringLiteral("Referente a:"), "NUMERO_TITULO", 0, 120);
    m.Rotulo(0, 50, QStringLiteral("BANCO"), true);
    m.Campo(50, 60, "BANCO");
    m.Rotulo(120, 60, QStringLiteral("AGENCIA"), true);
    m.Campo(180, 80, "AGENCIA");
    m.Rotulo(270, 90, QStringLiteral("C/ CORRENTE"), true);
    m.Campo(360, 120, "CONTA");
    m.Desce(1.5);
    m.Campo(0, largura, "RAZAO_SOCIAL_FORNECEDOR", 1, true);
    m.Desce();
    m.Campo(0, largura, "ENDERECO_FORNECEDOR");
    m.Desce();
    m.Campo(0, 300, "CIDADE_FORNECEDOR");
    m.Campo(300, 40, "UF");
    m.Desce();
    m.Par(QStringLiteral("CNPJ/CPF:"), "CGC", 0, 70);
    m.Par(QStringLiteral("FONE:"), "FONE", 0, 70);
    m.Desce(0.5);
    m.Campo(0, largura, "RECEBEMOS_DE");
    m.Desce(2);
    m.Campo(0, largura, "DATA_VENCIMENTO_DESC");
    m.Desce(2);
    m.Traco(0, largura);
    m.Desce();
    r.detail.height = m.y;
}

// Sets the picture of every ImageItem in the detail band and in each group's header and footer,
// and in no other band. It changes items already placed, so the layout must be built first.
void PoeLogotipo(report::Report& r, const QImage& logo) {
    const auto poe = [&logo](report::Band& b) {
        for (report::ReportItem& item : b.items)
            if (auto* img = std::get_if<report::ImageItem>(&item)) img->image = logo;
    };
    poe(r.detail);
    for (report::Group& g : r.groups) {
        poe(g.header);
        poe(g.footer);
    }
}

}  // namespace kavri::recibo
