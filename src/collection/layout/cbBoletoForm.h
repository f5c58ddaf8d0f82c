#pragma once
// A slip layout as a report form: named bands holding named boxes placed in
// units of 1/96 inch. Filling only changes boxes; drawing only reads them.

#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

enum class TTipoCaixa {
    Rotulo,  // caption or data text, one line
    Memo,    // several lines
    Figura,  // a bank logo
    Barras,  // the Interleaved 2 of 5 bar code
    Linha,   // a rule; its rectangle is one unit high or wide
    Tracejada // the cutting line
};

struct TCaixaBoleto {
    std::string Nome;  // empty for fixed drawing
    TTipoCaixa Tipo = TTipoCaixa::Rotulo;
    QRect Area;
    QString Texto;
    QStringList Linhas;
    double TamanhoFonte = 8;
    bool Negrito = false;
    Qt::Alignment Alinhamento = Qt::AlignLeft;
    bool Visivel = true;
    int Ordem = 0;         // higher values are drawn over lower ones
    bool Carregada = true; // pictures: whether the picture is in place
    QString Arte;          // pictures: the text drawn in place of the logo artwork
    QString Barras;        // bar code: element widths, "0" narrow and "1" wide
};

struct TBandaBoleto {
    std::string Nome;
    int Altura = 0;
    bool Habilitada = true;
    std::vector<TCaixaBoleto> Caixas;

    TCaixaBoleto& Adicionar(TCaixaBoleto ACaixa);
    TCaixaBoleto* Procurar(const std::string& ANome);
    const TCaixaBoleto* Procurar(const std::string& ANome) const;
};

// The four layouts share this form; each derived class designs its bands.
class TBoletoForm {
public:
    enum TModelo { mdGeral, md021, md104, mdSemRegistro };

    virtual ~TBoletoForm() = default;
    TBoletoForm(const TBoletoForm&) = delete;
    TBoletoForm& operator=(const TBoletoForm&) = delete;

    TModelo Modelo() const { return FModelo; }

    TBandaBoleto& QRBandComprovanteEntrega() { return FBandas[0]; }
    TBandaBoleto& QRSubDetail1() { return FBandas[1]; }
    TBandaBoleto& QRFichaRegistro() { return FBandas[2]; }
    TBandaBoleto& bandDetalhe() { return FBandas[3]; }
    const std::vector<TBandaBoleto>& Bandas() const { return FBandas; }

    // The box of that name in any band; fails when the layout has none.
    TCaixaBoleto& Caixa(const std::string& ANome);
    const TCaixaBoleto& Caixa(const std::string& ANome) const;
    bool Possui(const std::string& ANome) const;

    // Name of the print job and of the preview window.
    QString Titulo;
    // The report's printer; empty means the system's default printer.
    QString Impressora;

protected:
    explicit TBoletoForm(TModelo AModelo);

private:
    TModelo FModelo;
    std::vector<TBandaBoleto> FBandas;
};

// Page geometry shared by the four layouts (A4 at 96 units per inch).
inline constexpr int kLarguraPagina = 794;
inline constexpr int kAlturaPagina = 1123;
inline constexpr int kMargemEsquerda = 38;
inline constexpr int kMargemSuperior = 19;
inline constexpr int kLarguraBanda = 718;
