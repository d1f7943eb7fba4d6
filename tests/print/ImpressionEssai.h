#pragma once
// An example table printout for the tests: a report, rows of pupils, three columns, the protocol every
// printout follows, and a log of what the band asked (OnLire) and showed (row states, border bits).
#include "Artefacts.h"
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <sstream>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "print/engine/VclQrReport.h"

namespace tvl::test {

// Message boxes answered from a script; each shown text is kept.
class MessagesScriptes {
public:
    explicit MessagesScriptes(int reponse = vcl::mrOk) : reponse_(reponse), ancien_(ProcAfficherMessage) {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
            Textes.push_back(t);
            Titres.push_back(titre);
            return reponse_;
        };
    }
    ~MessagesScriptes() { ProcAfficherMessage = ancien_; }
    std::vector<std::string> Textes, Titres;

private:
    int reponse_;
    TProcAfficherMessage ancien_;
};

struct VisiteLigne {
    int page;
    int ligne;
    TEtatLigne etat;
    uint8_t bords[3];
};

class ImpressionEssai {
public:
    explicit ImpressionEssai(uint32_t nombreLignes = 0) {
        R.Clock = [] { return QDateTime(QDate(2027, 3, 5), QTime(14, 7, 9)); };
        R.SetTopMargin(10);
        R.SetBottomMargin(10);
        R.SetLeftMargin(15);
        R.SetRightMargin(15);
        R.TitrePage = "Liste des eleves";
        R.SousTitre = "Classe de 3e A";
        R.TextePied = "Pied de page du college";
        R.TitreDocument = "Tavelin - Liste des eleves";
        R.EncadreImpression = true;
        R.ImprimerTraitSeparation = true;
        for (uint32_t i = 1; i <= nombreLignes; ++i) {
            char nom[32];
            std::snprintf(nom, sizeof nom, "NOM%03u", i);
            Lignes.push_back(nom);
        }
        R.OnDefinirColonne = [this](TQRVCLReport& r, TQRVCLBande*& b) {
            b->LibererColonnes();
            if (r.PageEnCours == 0 || (SansColonneDernierePage && static_cast<int32_t>(r.PageEnCours) == r.NombrePages))
                return;
            for (int32_t c = 1; c <= 3; ++c)
                b->AjouterColonneIndicee(0, 255, Largeurs[c - 1],
                                         [this](TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                                                vcl::TRect& rect, int32_t indice) {
                                             Cellule(bande, ligne, etat, canvas, rect, indice);
                                         },
                                         c);
        };
        R.OnLire = [this](TQRVCLBande&, uint32_t n) {
            Lues.push_back(n);
            Courante = n;
            return true;
        };
    }

    // The row height is stretched so that exactly n data rows fit a page.
    void FixerLignesParPage(uint32_t n) {
        R.CoeffHauteurLigne = 1.0;
        R.CalculerMiseEnPage();
        const double h0 = R.HauteurLigne;
        const double corps = R.HauteurCorps * 10.0;
        R.CoeffHauteurLigne = corps / (n + R.LignesFixes + 0.5) / h0;
        R.CalculerMiseEnPage();
    }

    bool Preparer() { return R.PreparerPages(static_cast<uint32_t>(Lignes.size()), true); }

    void Cellule(TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas, vcl::TRect& rect,
                 int32_t colonne) {
        if (colonne == 1) Visites.push_back({R.PageNumber(), ligne, etat, {0, 0, 0}});
        Visites.back().bords[colonne - 1] = bande.BordsAutomatiques(etat.LigneTitre, colonne);
        std::string texte;
        if (etat.LigneTitre) {
            static const char* titres[] = {"Numero", "Nom", "Observation"};
            texte = titres[colonne - 1];
            bande.DessinerCellule(canvas, rect, texte, vcl::DT_CENTER | vcl::DT_VCENTER, 0, 0xD9D9D9, vcl::fsBold,
                                  vcl::clBlack, true);
            return;
        }
        if (!etat.LigneLue) return;
        if (colonne == 1) texte = std::to_string(Courante);
        else if (colonne == 2) texte = Lignes[Courante - 1];
        else texte = "Observation de la ligne " + std::to_string(Courante) + " assez longue pour etre coupee a la largeur";
        bande.DessinerCellule(canvas, rect, texte, vcl::DT_LEFT | vcl::DT_VCENTER, 0, vcl::clWhite, 0, vcl::clBlack, true);
    }

    TQRVCLReport R;
    std::vector<std::string> Lignes;
    double Largeurs[3] = {150, 400, 700};
    bool SansColonneDernierePage = false;
    std::vector<uint32_t> Lues;
    std::vector<VisiteLigne> Visites;
    uint32_t Courante = 0;
};

inline std::string DossierArtefacts() {
    const QString d = essai::DossierArtefacts();
    QDir().mkpath(d);
    return d.toStdString();
}

// The value of a field of pdfinfo's report ("Pages", "Page size").
inline std::string ChampPdfinfo(const std::string& info, const std::string& champ) {
    const size_t p = info.find(champ + ":");
    if (p == std::string::npos) return {};
    size_t d = info.find_first_not_of(' ', p + champ.size() + 1);
    const size_t f = info.find('\n', d);
    return info.substr(d, f - d);
}

// Runs a poppler tool; its standard output.
inline std::string Poppler(const QString& outil, const QStringList& arguments) {
    QProcess p;
    p.start(outil, arguments);
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

// A word of a PDF with its box in points, and its page from 1.
struct MotPdf {
    double xMin, yMin, xMax, yMax;
    int page;
    std::string texte;
};

// The words of a PDF with their boxes (pdftotext -bbox), page by page.
inline std::vector<MotPdf> MotsPdf(const std::string& pdf) {
    const std::string html = Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    std::vector<MotPdf> mots;
    int page = 0;
    std::istringstream in(html);
    std::string ligne;
    while (std::getline(in, ligne)) {
        if (ligne.find("<page") != std::string::npos) ++page;
        const auto p = ligne.find("<word ");
        if (p == std::string::npos) continue;
        MotPdf m{};
        m.page = page;
        auto attr = [&](const char* nom) {
            const auto a = ligne.find(std::string(nom) + "=\"");
            return a == std::string::npos ? 0.0 : std::stod(ligne.substr(a + std::string(nom).size() + 2));
        };
        m.xMin = attr("xMin");
        m.yMin = attr("yMin");
        m.xMax = attr("xMax");
        m.yMax = attr("yMax");
        const auto d = ligne.find('>', p), f = ligne.find("</word>");
        if (d != std::string::npos && f != std::string::npos) m.texte = ligne.substr(d + 1, f - d - 1);
        mots.push_back(m);
    }
    return mots;
}

} // namespace tvl::test
