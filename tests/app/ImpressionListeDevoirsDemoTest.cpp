// The tests list printout in the real main window on the demo base: the marks tab's tests list, the
// print command, one of the panel's three sources printed to the test printer's PDF and read back.
// The sources print the rows they name (the "all" one every test, the list then showing its own rows
// again), the columns are the teacher's or, for a teacher who is head teacher of no class, the
// imported one, and the optional kind is written only in black and white.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/ImpNotesListeDesDevoirs.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

enum class SourceILD { Selection, Extraction, Tout };

struct ImpressionILD {
    bool Ouverte = false;
    ResultatPassage Passage;
    std::vector<std::string> Titres;
    std::string Texte;  // every page, as laid out
};

class ImpressionListeDevoirsDemo : public essai_demo::FenetreSurDemo {
public:
    test::ImprimantesEssai imprimantes;

    void MontrerListeILD() {
        SelectionnerOnglet(kOngletNotes, 5, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(ListeDevoirsAffichee());
        ASSERT_GE(ListeDevoirs().Lignes.size(), 3u);
    }
    // A click on the test's subject cell, with Ctrl to add it to the selection.
    static void CliquerILD(uint32_t devoir, Qt::KeyboardModifiers touches) {
        TVyxSortedStringList* s = FicheListeDevoir->ListeDesDevoirs;
        const int col = s->LirePositionAfficheeColonne(s->LireNumeroColonne("ColMatiereDuDevoir")) - 1;
        const int ligne = LigneDuDevoir(devoir) - 1 + s->Liste->FixedRows();
        s->Liste->EcrirePremiereLigneVisible(ligne);
        essai_coquille::TournerJusquAOisivete();
        vcl::TRect r;
        s->Liste->RectangleCellule(col, LigneDuDevoir(devoir) - 1 + s->Liste->FixedRows(), r);
        ASSERT_GT(r.Right, r.Left);
        QTest::mouseClick(s->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // Ctrl+P, then in the printout's window the source and the black-and-white box clicked as the user
    // does, and Print; the PDF read back.
    ImpressionILD ImprimerILD(SourceILD source, bool noirEtBlanc) {
        ImpressionILD r;
        VyxPrinter().SetPrinterIndex(0);
        const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
        std::remove(pdf.c_str());
        {
            test::Repondeur<TFicheImpNotesListeDesDevoirs> repondeur([&](TFicheImpNotesListeDesDevoirs* fi) {
                    r.Ouverte = true;
                    TQRVCLImprimante* p = fi->QRVCLImprimante1;
                    QRadioButton* radio = source == SourceILD::Selection    ? p->RadioSelection
                                          : source == SourceILD::Extraction ? p->RadioExtraction
                                                                            : p->RadioTout;
                    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, 5));
                    if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc)
                        QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(5, 5));
                    QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                    r.Passage = fi->DernierPassage;
                    r.Titres = fi->TitresColonnes;
                    if (fi->isVisible()) fi->Close();
            });
            CtrlP();
        }
        for (int n = 1; n <= test::PagesImprimees(); ++n) r.Texte += test::PageImprimee(n);
        return r;
    }
    // The printed line holding both texts.
    static bool LigneImprimeeILD(const std::string& texte, const std::string& a, const std::string& b) {
        std::istringstream flux(texte);
        for (std::string ligne; std::getline(flux, ligne);)
            if (ligne.find(a) != std::string::npos && ligne.find(b) != std::string::npos) return true;
        return false;
    }
    static std::string Utf8ILD(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static std::vector<uint32_t> DevoirsILD(const std::vector<LigneListeDevoir>& lignes) {
        std::vector<uint32_t> v;
        for (const LigneListeDevoir& l : lignes) v.push_back(l.Devoir);
        return v;
    }
    // The test's row is selected in the list shown, not only in the tests' set.
    static bool LigneSelectionneeILD(uint32_t devoir) {
        const TVyxSortedStringList* s = FicheListeDevoir->ListeDesDevoirs;
        for (int i = 1; i <= s->NombreLignesSelectionnees(); ++i)
            if (s->LigneSelectionnee(i) == LigneDuDevoir(devoir)) return true;
        return false;
    }
};

// Each source prints the rows it names, with the teacher's column for the supervisor; "all" prints
// the tests the list left out, and the list then shows its own rows again.
TEST_F(ImpressionListeDevoirsDemo, SourcesEtColonnes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerListeILD());
    ASSERT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    const std::vector<LigneListeDevoir> toutes = ListeDevoirs().Lignes;
    // two tests taken out of the list, as the user does with the list's command
    ASSERT_NO_FATAL_FAILURE(CliquerILD(toutes[0].Devoir, {}));
    ASSERT_NO_FATAL_FAILURE(CliquerILD(toutes[1].Devoir, Qt::ControlModifier));
    ASSERT_EQ(SelectionDevoirs().Nombre, 2u);
    RetirerDevoirsSelectionnes();
    essai_coquille::TournerJusquAOisivete();
    const size_t listees = ListeDevoirs().Lignes.size();
    ASSERT_EQ(listees, toutes.size() - 2);
    // then two of the remaining ones selected
    const uint32_t a = ListeDevoirs().Lignes[0].Devoir, b = ListeDevoirs().Lignes[2].Devoir;
    ASSERT_NO_FATAL_FAILURE(CliquerILD(a, {}));
    ASSERT_NO_FATAL_FAILURE(CliquerILD(b, Qt::ControlModifier));
    ASSERT_EQ(SelectionDevoirs().Nombre, 2u);
    const std::vector<uint32_t> avant = DevoirsILD(ListeDevoirs().Lignes);

    struct Cas {
        SourceILD source;
        size_t lignes;
        std::vector<uint32_t> imprimes, absents;
    };
    const Cas cas[] = {
        {SourceILD::Selection, 2, {a, b}, {toutes[0].Devoir}},
        {SourceILD::Extraction, listees, {a, b}, {toutes[0].Devoir}},
        {SourceILD::Tout, toutes.size(), {a, b, toutes[0].Devoir, toutes[1].Devoir}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.source));
        const ImpressionILD r = ImprimerILD(c.source, false);
        ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
        EXPECT_EQ(r.Passage.Lignes, c.lignes);
        EXPECT_TRUE(r.Passage.Imprime) << essai_coquille::MessagesVus(messages);
        ASSERT_FALSE(r.Titres.empty());
        EXPECT_EQ(r.Titres.front(), TraduireCle("TvlConstProfesseur"));
        EXPECT_EQ(std::count(r.Titres.begin(), r.Titres.end(), TraduireCle("EcnLstDevoirDevoirImporte")), 0);
        EXPECT_NE(r.Texte.find(Utf8ILD(TraduireCle("EcnLstDevoirListeDevoirs"))), std::string::npos);
        for (uint32_t d : c.imprimes) {
            const LigneImpressionDevoir l = LigneImpressionDuDevoir(toutes[size_t(std::find_if(toutes.begin(), toutes.end(), [d](auto& x) {
                                                                                      return x.Devoir == d;
                                                                                  }) - toutes.begin())]);
            EXPECT_TRUE(LigneImprimeeILD(r.Texte, Utf8ILD(l.Classe), l.Date)) << "test " << d << ": " << l.Classe << " " << l.Date;
        }
        // the list keeps its own rows, in their order, and its selection
        EXPECT_EQ(DevoirsILD(ListeDevoirs().Lignes), avant);
        EXPECT_EQ(SelectionDevoirs().Nombre, 2u);
        EXPECT_TRUE(LigneSelectionneeILD(a) && LigneSelectionneeILD(b));
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The optional column: a coloured cell alone in colour, the word on white in black and white.
TEST_F(ImpressionListeDevoirsDemo, FacultatifEnNoirEtBlanc) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(MontrerListeILD());
    uint32_t devoir = 0;
    for (const auto& l : ListeDevoirs().Lignes)
        if (!devoir && DevoirModifiable(l.Devoir)) devoir = l.Devoir;
    ASSERT_NE(devoir, 0u);
    ASSERT_NO_FATAL_FAILURE(CliquerILD(devoir, {}));
    // made a bonus through the list's optional command on the selection
    ModifierFacultatifDevoirsSelectionnes(2);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionDevoirs().Nombre, 1u);
    const std::string bonus = TraduireCle("EcnImpNotesListeDesDevoirsBonus");
    struct Cas {
        bool noirEtBlanc, mot;
    };
    for (const Cas c : {Cas{false, false}, Cas{true, true}}) {
        SCOPED_TRACE(c.noirEtBlanc);
        const ImpressionILD r = ImprimerILD(SourceILD::Selection, c.noirEtBlanc);
        ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
        ASSERT_EQ(r.Passage.Lignes, 1u);
        EXPECT_EQ(r.Texte.find(bonus) != std::string::npos, c.mot) << r.Texte;
    }
}

// A teacher who is head teacher of no class prints the imported column in place of the teacher's.
class ImpressionListeDevoirsEnseignant : public ImpressionListeDevoirsDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

TEST_F(ImpressionListeDevoirsEnseignant, ColonneImporte) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    // a teacher with tests, head teacher of no class
    uint32_t professeur = 0;
    ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
        if (const auto s = LireEnregistrement<Service>(ServiceDuDevoirDonne(NumeroCourant(UniteTableDevoirs()))))
            if (!professeur && s->Professeur >= 2 && !ProfesseurEstProfPrincipal(s->Professeur)) professeur = s->Professeur;
        return false;
    });
    ASSERT_NE(professeur, 0u);
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(professeur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, false));
    ASSERT_NO_FATAL_FAILURE(MontrerListeILD());
    const ImpressionILD r = ImprimerILD(SourceILD::Extraction, false);
    ASSERT_TRUE(r.Ouverte) << EtatCtrlP;
    const auto n = [&r](const char* cle) { return std::count(r.Titres.begin(), r.Titres.end(), TraduireCle(cle)); };
    EXPECT_EQ(n("EcnLstDevoirDevoirImporte"), 1);
    EXPECT_EQ(n("TvlConstProfesseur"), 0);
    EXPECT_EQ(r.Passage.Lignes, ListeDevoirs().Lignes.size());
    // the narrow column's title cut short to its width
    EXPECT_NE(r.Texte.find(Utf8ILD(TraduireCle("EcnLstDevoirDevoirImporte").substr(0, 3))), std::string::npos) << r.Texte;
    EXPECT_EQ(r.Texte.find(Utf8ILD(TraduireCle("TvlConstProfesseur"))), std::string::npos);
}

} // namespace
} // namespace tvl
