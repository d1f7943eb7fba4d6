// A pupil's absence and lateness totals printout: its rows as a table of page layouts (a semester
// class on a page filled exactly, a block cut by a page end with its headings again, a heading never
// split, the batch's single pupil not padded), the figures' form, and on the timetable fixture's
// pupils with the supervisor logged in, the batch's form printing pupil by pupil to the office
// printer, read back from its PDF: the semester class's two periods, the months from September, a
// lateness in October, the saved options in the silent batch, the no-room message in the embedded
// mode only.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "ImpressionLotEssai.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/pupil/ImpEleveAbsenceRetardCumul.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

std::string TCumul(const char* cle) { return TraduireCle(cle); }

// One word a row, " |" between pages: 1 and 2 the heading rows, P a period, M a month, _ blank; "!"
// ends a block.
std::string FormeCumul(const std::vector<LigneImpCumulAbsRet>& lignes, uint32_t parPage) {
    std::string s;
    for (size_t i = 0; i < lignes.size(); ++i) {
        static const char* const mots[] = {"_", "1", "2", "P", "M"};
        if (i && parPage && i % parPage == 0) s += " |";
        std::string mot = lignes[i].TypeLigne <= 4 ? mots[lignes[i].TypeLigne] : "?";
        if (lignes[i].FinDeBloc) mot += "!";
        s += (s.empty() ? "" : " ") + mot;
    }
    return s;
}

ChiffresAbsencesVS ChiffresCumul(uint32_t periodes) {
    ChiffresAbsencesVS c;
    c.NombrePeriodes = periodes;
    for (uint32_t p = 0; p < periodes; ++p) c.Periodes[p].Libelle = "P" + std::to_string(p + 1);
    for (size_t m = 0; m < 12; ++m) c.Mois[m].Libelle = "M" + std::to_string(m + 1);
    return c;
}

TEST(ImpEleveAbsenceRetardCumulPages, LesTableauxSeCoupentParPage) {
    struct Cas {
        const char* nom;
        uint32_t parPage, periodes, eleves;
        bool completer;
        const char* forme;
    };
    const Cas cas[] = {
        {"a semester class without pages", 0, 2, 1, true, "1 2 P P! _ 1 2 M M M M M M M M M M M M!"},
        // the twelfth month on the last row: the next pupil on the very next page
        {"a semester class on a page filled exactly", 19, 2, 2, true,
         "1 2 P P! _ 1 2 M M M M M M M M M M M M! | 1 2 P P! _ 1 2 M M M M M M M M M M M M!"},
        {"a block cut by page ends", 10, 2, 1, true, "1 2 P P! _ 1 2 M M M | 1 2 M M M M M M M M | 1 2 M! _ _ _ _ _ _ _"},
        {"the batch's single pupil is not padded", 10, 2, 1, false, "1 2 P P! _ 1 2 M M M | 1 2 M M M M M M M M | 1 2 M!"},
        // the first heading row is drawn over the second: the pair never straddles a page end
        {"a heading never split", 5, 1, 1, true, "1 2 P! _ _ | 1 2 M M M | 1 2 M M M | 1 2 M M M | 1 2 M M M!"},
        {"trimesters", 0, 3, 1, true, "1 2 P P P! _ 1 2 M M M M M M M M M M M M!"},
        {"a pupil without a class: the months only", 0, 0, 1, true, "1 2 _ 1 2 M M M M M M M M M M M M!"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<LigneImpCumulAbsRet> v;
        for (uint32_t e = 1; e <= c.eleves; ++e) AjouterEleveImpCumulAbsRet(v, 100 + e, ChiffresCumul(c.periodes), c.parPage, c.completer);
        EXPECT_EQ(FormeCumul(v, c.parPage), c.forme);
        for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Numero, i + 1);
        // every row, spacers included, says its pupil: the page's fixed rows read it
        if (c.eleves == 2 && c.parPage) {
            EXPECT_EQ(v[c.parPage - 1].Eleve, 101u);
            EXPECT_EQ(v[c.parPage].Eleve, 102u);
        }
    }
}

TEST(ImpEleveAbsenceRetardCumulPages, LesChiffresOntUneDecimale) {
    essai::GardeCrochet<char> separateur(SeparateurDecimal);
    struct Cas {
        char separateur;
        float valeur;
        const char* texte;
    };
    const Cas cas[] = {{'.', 0, "0.0"}, {'.', 2.5f, "2.5"}, {'.', 12, "12.0"}, {',', 2.5f, "2,5"}, {',', 0, "0,0"}};
    for (const Cas& c : cas) {
        SeparateurDecimal = c.separateur;
        EXPECT_EQ(TexteChiffreCumulAbsRet(c.valeur), c.texte);
    }
    SeparateurDecimal = '.';
    ChiffresAbsencesVS ch = ChiffresCumul(1);
    ch.Periodes[0] = {"Annee", 4, 3, 1, 2};
    std::vector<LigneImpCumulAbsRet> v;
    AjouterEleveImpCumulAbsRet(v, 7, ch, 0, false);
    const std::vector<std::string> attendu = {"Annee", "4.0", "3.0", "1.0", "2.0"};
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(v[2].Cellules[k].Texte(), attendu[k]) << k;
    EXPECT_EQ(v[6].Cellules[1].Texte(), "0.0") << "a month without any";
}

// ---- On the timetable fixture's pupils ----------------------------------------------------------

using Q = essai::Quinzaine;

class ImpEleveAbsenceRetardCumulEssai : public essai::ImpressionLotEssai {
protected:
    ImpEleveAbsenceRetardCumulEssai() : ImpressionLotEssai("impEleveAbsenceRetardCumul") {}
    essai::GardeCrochet<char> separateur_{SeparateurDecimal};

    void SetUp() override {
        ImpressionLotEssai::SetUp();
        SeparateurDecimal = '.';
    }
    static double MargesPour(TQRVCLReport& r, uint32_t n) { return test::MargesPourLignes(r, n); }
};

// The batch, silent, pupil by pupil: a semester class's two periods, the twelve months from
// September, a lateness in October counted in its month and its semester; one page each, his name
// in the document's title, no wait window, no message.
TEST_F(ImpEleveAbsenceRetardCumulEssai, LeLotImprimeEleveParEleve) {
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(e.cinquieme, 2));
    ASSERT_TRUE(RetardCreer(e.bruno, Q::Place(6, 2, 10), 0, 0, "", 10));
    ASSERT_EQ(FormaterDateHeure("mm", LireCalendrier().PremierJour), "09") << "a school year from September";
    ElevesLotImpression lot{{e.bruno}, {e.alice, e.bruno, e.clara}};
    TFicheImpEleveAbsenceRetardCumul f(nullptr, 2, [&lot] { return lot; });
    ASSERT_TRUE(f.Imprimer(2, e.bruno));
    EXPECT_EQ(attentes, 0);
    EXPECT_TRUE(messages.empty()) << messages.front();
    std::string nom, classe;
    LireNomPrenomEleve(e.bruno, nom);
    LireNomClasse(e.cinquieme, classe);
    EXPECT_EQ(f.QRVCLReport1.TitreDocument, "Tavelin - " + TCumul("EcnImpEleveAbsenceRetardCumulTitrePage") + " - " + nom);

    const std::vector<LigneImpCumulAbsRet>& l = f.Lignes();
    ASSERT_EQ(l.size(), 19u) << "the batch's single pupil: no padding";
    EXPECT_EQ(l[2].Cellules[0].Texte(), TCumul("TvlFicheSemestre1"));
    EXPECT_EQ(l[3].Cellules[0].Texte(), TCumul("TvlFicheSemestre2"));
    // the periods' figures as the pupil sheet's source gives them
    ChiffresAbsencesVS source;
    ASSERT_TRUE(SurEleve(e.bruno, [&source] {
        DefinirLibellesPeriodesClasse();
        source = AbsencesVS;
    }));
    for (size_t p = 0; p < 2; ++p) {
        const TypeAffichageAbsencesVS& a = source.Periodes[p];
        const std::vector<std::string> attendu = {a.Libelle, TexteChiffreCumulAbsRet(a.DemiJournees), TexteChiffreCumulAbsRet(a.Justifiees),
                                                  TexteChiffreCumulAbsRet(a.NonJustifiees), TexteChiffreCumulAbsRet(a.Retards)};
        for (size_t k = 0; k < 5; ++k) EXPECT_EQ(l[2 + p].Cellules[k].Texte(), attendu[k]) << p << " " << k;
        EXPECT_EQ(l[2 + p].FinDeBloc, p == 1);
    }
    const char* const mois[] = {"TvlMoisSeptembre", "TvlMoisOctobre", "TvlMoisNovembre", "TvlMoisDecembre", "TvlMoisJanvier", "TvlMoisFevrier",
                                "TvlMoisMars",      "TvlMoisAvril",   "TvlMoisMai",      "TvlMoisJuin",     "TvlMoisJuillet", "TvlMoisAout"};
    for (size_t m = 0; m < 12; ++m) {
        SCOPED_TRACE(mois[m]);
        EXPECT_EQ(l[7 + m].TypeLigne, kLigneCumulMois);
        EXPECT_EQ(l[7 + m].Cellules[0].Texte(), TCumul(mois[m]));
        EXPECT_EQ(l[7 + m].Cellules[4].Texte(), m == 1 ? "1.0" : "0.0");
    }
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    for (const std::string& t : {TCumul("EcnImpRessourceProfesseurIdentANNEESCOLAIRE") + " : 2026/2027", nom + " - " + TCumul("TvlConstClasse") + " : " + classe,
                                 TCumul("EcnAffAbsenceVSPeriode"), TCumul("EcnAffAbsenceVSRecevables"), TCumul("TvlFicheSemestre2"), TCumul("TvlMoisAout")})
        EXPECT_NE(page.find(U(t)), std::string::npos) << t << "\n" << page;

    // three pupils, one run each; then the batch's lists, each pupil on his page
    int vrais = 0;
    for (const uint32_t eleve : lot.Extraction) {
        std::remove(Pdf().c_str());
        if (f.Imprimer(2, eleve)) ++vrais;
        EXPECT_EQ(test::PagesImprimees(), 1);
    }
    EXPECT_EQ(vrais, 3);
    for (const bool selection : {true, false}) {
        SCOPED_TRACE(selection);
        f.ImprimerSelection = selection;
        std::remove(Pdf().c_str());
        ASSERT_TRUE(f.Imprimer(2, 0));
        EXPECT_EQ(f.ElevesAImprimer(), selection ? lot.Selection : lot.Extraction);
        EXPECT_EQ(test::PagesImprimees(), int(f.ElevesAImprimer().size()));
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The silent batch with the options saved; the embedded mode says there is no room, the silent one
// never does.
TEST_F(ImpEleveAbsenceRetardCumulEssai, OptionsEtPasDePlace) {
    {
        TFicheImpEleveAbsenceRetardCumul f(nullptr, 1, [this] { return ElevesLotImpression{{e.alice}, {}}; });
        f.FormShow();
        EXPECT_EQ(f.QRVCLImprimante1->A_TitrePage(), TCumul("EcnImpEleveAbsenceRetardCumulTitrePage")) << "first use: the page title";
        f.QRVCLImprimante1->SetA_TitrePage("CUMUL ENREGISTRE");
        f.FormClose();
    }
    TFicheImpEleveAbsenceRetardCumul f(nullptr, 2, [this] { return ElevesLotImpression{{e.alice}, {}}; });
    ASSERT_TRUE(f.Imprimer(2, e.alice));
    EXPECT_EQ(f.QRVCLImprimante1->A_TitrePage(), "CUMUL ENREGISTRE");
    ASSERT_EQ(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find("CUMUL ENREGISTRE"), std::string::npos);

    TFicheImpEleveAbsenceRetardCumul integre(nullptr, 1, [this] { return ElevesLotImpression{{e.alice}, {}}; });
    ASSERT_GT(MargesPour(integre.QRVCLReport1, 0), 0);
    std::remove(Pdf().c_str());
    EXPECT_FALSE(integre.Imprimer(2, e.alice));
    EXPECT_EQ(messages, std::vector<std::string>{TCumul("TvlRepImpressionEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

} // namespace
