// The printout skeleton every list printout runs on: a small form with its panel, report and line
// document, printed through the shared pass (page arithmetic, the page-count question, a page without
// room for a row), the resource walks over a screen's sort table, and the fixed-width scale.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ImpressionEssai.h"
#include "controls/Ecran.h"
#include "PagesDessineesEssai.h"
#include "basefile/EnteteBase.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/SqueletteImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {
namespace {

struct LigneEssaiSquelette {
    uint32_t Numero;
    uint32_t Valeur;
};

// A printout form as the skeleton wants it: rows 1..n whose value is ten times their number.
class FicheEssaiSquelette : public vcl::TForm {
public:
    explicit FicheEssaiSquelette(uint32_t lignes) : lignes_(lignes) {
        Panneau = CreerPanneauImpression(this, R, {});
        R.SetTopMargin(10);
        R.SetBottomMargin(10);
        R.OnDefinirColonne = [this](TQRVCLReport& r, TQRVCLBande*& b) {
            b->LibererColonnes();
            if (r.PageEnCours == 0) return;
            b->AjouterColonne(0, 255, 400, [this](TQRVCLBande& bande, int32_t, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect) {
                Etats.push_back({R.PageNumber(), etat});
                if (etat.LigneLue) Valeurs.push_back(Document.Courante().Valeur);
                bande.DessinerCellule(c, rect, etat.LigneLue ? std::to_string(Document.Courante().Valeur) : "", vcl::DT_LEFT, 15,
                                      vcl::clWhite, 0, vcl::clBlack, true);
            });
        };
        R.OnLire = [this](TQRVCLBande&, uint32_t n) { return Document.Lire(n); };
        OnClose = [this](vcl::TObject*, vcl::TCloseAction&) { Fermee = true; };
    }
    // The row height stretched so that exactly n data rows fit a page.
    void LignesParPage(uint32_t n) {
        R.CoeffHauteurLigne = 1.0;
        R.CalculerMiseEnPage();
        R.CoeffHauteurLigne = R.HauteurCorps * 10.0 / (n + R.LignesFixes + 0.5) / R.HauteurLigne;
    }
    ResultatPassage Imprimer(bool apercu) {
        PassageImpression p;
        p.TitreDocument = "Tavelin - Essai";
        p.Remplir = [this](uint32_t parPage) {
            ParPageVu = parPage;
            for (uint32_t i = 1; i <= lignes_; ++i) {
                Document.Nouvelle().Valeur = 10 * i;
                Document.Ajouter();
            }
        };
        return LancerPassageImpression(*this, R, apercu, Document, p);
    }

    TQRVCLImprimante* Panneau = nullptr;
    TQRVCLReport R;
    TLignesImpression<LigneEssaiSquelette> Document;
    std::vector<std::pair<int, TEtatLigne>> Etats;
    std::vector<uint32_t> Valeurs;
    uint32_t ParPageVu = 0;
    bool Fermee = false;

private:
    uint32_t lignes_;
};

// The page-count preference, put back after the test.
class GardeSupplementaires {
public:
    GardeSupplementaires() : ancien_(Entete.Supplementaires) {}
    ~GardeSupplementaires() { Entete.Supplementaires = ancien_; }

private:
    decltype(Entete.Supplementaires) ancien_;
};

TEST(SqueletteImpression, CinqLignesAQuatreParPage) {
    test::ImprimantesEssai imprimantes;
    VyxPrinter().SetPrinterIndex(0);
    FicheEssaiSquelette f(5);
    f.LignesParPage(4);
    const ResultatPassage r = f.Imprimer(false);
    EXPECT_EQ(r.LignesParPage, 4u);
    EXPECT_EQ(f.ParPageVu, 4u);
    EXPECT_EQ(r.Lignes, 5u);
    EXPECT_EQ(r.Pages, 2);
    EXPECT_TRUE(r.Imprime);
    EXPECT_TRUE(f.Fermee) << "printed: the form has done its work";
    EXPECT_FALSE(f.Document.Existe()) << "the line document lives only for the pass";
    EXPECT_EQ(f.Valeurs, (std::vector<uint32_t>{10, 20, 30, 40, 50}));
    // page 2: its repeated title row, one row read and three empty data rows
    int titres = 0, lues = 0, vides = 0;
    for (const auto& [page, etat] : f.Etats) {
        if (page != 2) continue;
        titres += etat.LigneTitre;
        lues += etat.LigneDonnee && etat.LigneLue;
        vides += etat.LigneDonnee && !etat.LigneLue;
    }
    EXPECT_EQ(titres, 1);
    EXPECT_EQ(lues, 1);
    EXPECT_EQ(vides, 3);
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"))}), "Pages"), "2");
}

// The question comes past the threshold of the preferences; "Non" prints nothing and keeps the form.
TEST(SqueletteImpression, QuestionAuDelaDuSeuilDePages) {
    GardeSupplementaires preference;
    InitialiserParametresSupplementaires();
    Entete.Supplementaires[4] = 1;
    Entete.Supplementaires[5] = 100;
    struct Cas {
        uint32_t lignes;
        int32_t pages;
        bool question;
    };
    for (const Cas c : {Cas{400, 100, false}, Cas{401, 101, true}}) {
        SCOPED_TRACE(c.pages);
        test::ImprimantesEssai imprimantes;
        VyxPrinter().SetPrinterIndex(0);
        const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
        QFile::remove(QString::fromStdString(pdf));
        test::MessagesScriptes non(vcl::mrNo);
        FicheEssaiSquelette f(c.lignes);
        f.LignesParPage(4);
        const ResultatPassage r = f.Imprimer(false);
        EXPECT_EQ(r.Pages, c.pages);
        ASSERT_EQ(non.Textes.size(), c.question ? 1u : 0u);
        if (c.question) {
            EXPECT_NE(non.Textes[0].find("101"), std::string::npos) << non.Textes[0];
            EXPECT_FALSE(r.Imprime);
            EXPECT_FALSE(f.Fermee);
            EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
        } else {
            EXPECT_TRUE(r.Imprime);
        }
    }
}

TEST(SqueletteImpression, MargesSansPlacePourUneLigne) {
    test::ImprimantesEssai imprimantes;
    VyxPrinter().SetPrinterIndex(0);
    test::MessagesScriptes ok;
    FicheEssaiSquelette f(3);
    f.R.SetTopMargin(140);
    f.R.SetBottomMargin(145);
    const ResultatPassage r = f.Imprimer(true);
    EXPECT_EQ(r.LignesParPage, 0u);
    EXPECT_EQ(f.ParPageVu, 0u) << "nothing filled";
    ASSERT_EQ(ok.Textes.size(), 1u);
    EXPECT_EQ(ok.Textes[0], TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
    EXPECT_EQ(ok.Titres[0], TraduireCle("TvlRepImpressionImpressionImpossible"));
    EXPECT_NE(ok.Textes[0], "EcnImpCourriersEnvoyesEspaceImpressionInsuffisant") << "the key has its text";
    EXPECT_FALSE(f.Fermee) << "the form stays open with its settings";
    EXPECT_FALSE(f.Document.Existe());
}

// A form that knows from its construction that it has nothing to print.
class FicheEssaiRefus : public vcl::TForm {
public:
    FicheEssaiRefus() { ++Creees; }
    ~FicheEssaiRefus() override { ++Liberees; }
    std::string Erreur = "Rien a imprimer";
    static inline int Creees = 0, Liberees = 0;
};

// The command's refusal, whichever way a printout gives it, is one information box under the
// refusal's title; the form is freed unshown and the command has answered.
TEST(SqueletteImpression, RefusSousLeTitreImpressionImpossible) {
    const struct {
        const char* nom;
        std::function<bool()> refuser;
        int creees;
    } cas[] = {
        {"a form that refuses from its construction", [] { return OuvrirFicheImpression<FicheEssaiRefus>(); }, 1},
        {"a printout that refuses before its form", [] { return RefuserImpression("Rien a imprimer"); }, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        FicheEssaiRefus::Creees = FicheEssaiRefus::Liberees = 0;
        test::MessagesScriptes ok;
        int montrees = 0;
        test::Repondeur<FicheEssaiRefus> repondeur([&](FicheEssaiRefus* f) {
            ++montrees;
            f->Close();
        });
        EXPECT_TRUE(c.refuser());
        ASSERT_EQ(ok.Textes.size(), 1u);
        EXPECT_EQ(ok.Textes[0], "Rien a imprimer");
        EXPECT_EQ(ok.Titres[0], TraduireCle("TvlRepImpressionImpressionImpossible"));
        EXPECT_EQ(montrees, 0);
        EXPECT_EQ(FicheEssaiRefus::Creees, c.creees);
        EXPECT_EQ(FicheEssaiRefus::Liberees, c.creees);
    }
}

TEST(SqueletteImpression, EchelleDesLargeursFixes) {
    TQRVCLReport r;
    r.SetLeftMargin(15);
    r.SetRightMargin(15);
    const double imprimable = (r.PageWidth() - 30) * 10;
    struct Cas {
        std::vector<double> largeurs;
        double facteur;
    };
    const Cas cas[] = {
        {{200, 250, 200, 50, 100}, imprimable / 800},
        {{1}, imprimable},
        {{0, 0}, 1},
        {{}, 1},
    };
    for (const Cas& c : cas) EXPECT_DOUBLE_EQ(CalculerEchelleLargeurs(r, c.largeurs), c.facteur);
}

// A screen's sort table: one row per shown line, a key in display order and the record it names.
struct LigneTriEssai {
    uint32_t Cle;
    uint32_t Enregistrement;
};

void CreerTriEssai(TTableStockage*& t, const std::vector<std::pair<uint32_t, uint32_t>>& lignes) {
    StockageCreerTable(t, 0, sizeof(LigneTriEssai), 1);
    LigneTriEssai& l = EnregistrementCourant<LigneTriEssai>(t);
    StockageDefinirIndex(t, 1, 1, true);
    StockageDefinirPartieCle(t, 1, 1, &l.Cle, 4, ComparerCardinal);
    for (const auto& [cle, e] : lignes) {
        l.Cle = cle;
        l.Enregistrement = e;
        StockageAjouterRecord(t);
    }
}

TEST(SqueletteImpression, RessourcesDUnEcranDeListe) {
    TTableStockage* ecran = nullptr;
    // shown in key order: 7, 3, 9, 5
    CreerTriEssai(ecran, {{30, 9}, {10, 7}, {40, 5}, {20, 3}});
    int toutLiberees = 0;
    SourceRessourcesEcran s;
    s.Table = ecran;
    s.Enregistrement = [](TTableStockage* t) { return EnregistrementCourant<LigneTriEssai>(t).Enregistrement; };
    s.LignesSelectionnees = [] { return std::vector<int32_t>{1, 3, 4}; };
    s.Extrait = [](uint32_t e) { return e != 9; };
    // every record, sorted as the screen sorts: by record here, 2 being out of the screen
    s.ConstruireTout = [](TTableStockage*& t) { CreerTriEssai(t, {{9, 9}, {2, 2}, {5, 5}, {7, 7}, {3, 3}}); };
    s.LibererTout = [&toutLiberees](TTableStockage*& t) {
        ++toutLiberees;
        StockageLibererTable(t);
        t = nullptr;
    };
    s.CompterTout = [] { return 5u; };
    ASSERT_TRUE(StockageAllerALaPosition(ecran, 1, 2));
    const uint32_t courant = StockageNumeroRecordCourant(ecran);
    struct Cas {
        TRessourceImpression ressource;
        std::vector<uint32_t> enregistrements;
        uint32_t nombre;
    };
    const Cas cas[] = {
        {TRessourceImpression::Selection, {7, 9, 5}, 3},
        {TRessourceImpression::Extraction, {7, 3, 5}, 3},
        {TRessourceImpression::Tout, {2, 3, 5, 7, 9}, 5},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(RessourcesAImprimer(s, c.ressource), c.enregistrements) << int(c.ressource);
        EXPECT_EQ(NombreRessources(s, c.ressource), c.nombre) << int(c.ressource);
    }
    EXPECT_EQ(toutLiberees, 1) << "the table of Tout freed after its walk";
    EXPECT_EQ(StockageNumeroRecordCourant(ecran), courant) << "the screen's table where it was";
    EXPECT_EQ(StockageNombreRecords(ecran), 4u);
    // without a screen table nothing is selected or extracted
    s.Table = nullptr;
    EXPECT_TRUE(RessourcesAImprimer(s, TRessourceImpression::Selection).empty());
    EXPECT_EQ(NombreRessources(s, TRessourceImpression::Extraction), 0u);
    StockageLibererTable(ecran);
}

} // namespace
} // namespace tvl
