// The absence and lateness reasons and the absence options of the settings dialog's absences tab,
// reached from the Paramètres menu and driven with the mouse and the keys: a reason recoloured,
// renamed to a label or a code another reason has and refused, a status changed and carried to
// the reason's absences, options set and read after the base is saved and reopened; and the same
// sub-pages read-only in consultation and for a teacher.
#include "Artefacts.h"
#include "ParametresFenetreEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/settings/MotifsAbsenceParametres.h"
#include "admin/settings/OngletAbsences.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "basefile/FichiersAnnexes.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

uint32_t MotifAbsenceNomme(const std::string& libelle) {
    for (uint32_t n : MotifsAbsenceNumeros())
        if (LireEnregistrement<MotifAbsence>(n)->Libelle.Texte() == libelle) return n;
    return 0;
}
MotifAbsence LireMotif(uint32_t n) { return *LireEnregistrement<MotifAbsence>(n); }
uint32_t MotifRetardNomme(const std::string& libelle) {
    for (uint32_t n : MotifsRetardNumeros())
        if (LireEnregistrement<MotifRetard>(n)->Libelle.Texte() == libelle) return n;
    return 0;
}

class MotifsAbsenceParametresFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    ::essai::GardeCrochet<int> sousPage_{SousPageAbsencesRetenue};
    ::essai::GardeCrochet<decltype(CoquilleEcrans.ChoisirCouleur)> couleur_{CoquilleEcrans.ChoisirCouleur};
    QTemporaryDir dossier;
    int couleursDemandees = 0;

    void SetUp() override {
        ParametresFenetreEssai::SetUp();
        // the colour dialog answers a blue
        CoquilleEcrans.ChoisirCouleur = [this](uint32_t& c) {
            ++couleursDemandees;
            c = 0x00FF8000;
            return true;
        };
    }

    // Settings > Absences from the menu, then the sub-page's tab clicked; `pendant` gets the pages.
    void OuvrirSousPage(int sousPage, const std::function<void(TPagesMotifs&)>& pendant) {
        ChoisirDansLeMenu("CmdParametresAbsences", [&](TFicheParamGeneraux*) { CliquerSousPage(sousPage, pendant); });
    }
    static void CliquerSousPage(int sousPage, const std::function<void(TPagesMotifs&)>& pendant) {
        ASSERT_NE(FicheParametreGrille, nullptr);
        QTabBar* barre = FicheParametreGrille->PageAbsences->tabBar();
        ASSERT_TRUE(FicheParametreGrille->PageAbsences->isTabVisible(sousPage));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(sousPage).center());
        TournerJusquAOisivete();
        ASSERT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), sousPage);
        ASSERT_EQ(FicheParametreGrille->Motifs->SousPage, sousPage);
        pendant(*FicheParametreGrille->Motifs);
    }
    // The centre of a reason's cell in the column of that name.
    static QPoint Cellule(TPagesMotifs& p, const std::string& colonne, uint32_t motif) {
        TVyxCustomList* l = p.ListeMotifs->Liste;
        int col = -1;
        for (int i = 0; i < p.ListeMotifs->LireNombreColonnes(); ++i)
            if (p.ListeMotifs->LireNomColonneAffichee(i + 1) == colonne) col = i;
        EXPECT_GE(col, 0) << colonne;
        const int ligne = p.LigneDuMotif(motif);
        EXPECT_GT(ligne, 0);
        vcl::TRect r;
        l->RectangleCellule(col, l->FixedRows() + ligne - 1, r);
        // a row scrolled out of view has no rectangle: a click there would land on the creation row
        EXPECT_FALSE(r.Empty()) << colonne << " out of view";
        if (r.Empty()) return QPoint(-1, -1);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void DoubleCliquer(TPagesMotifs& p, const std::string& colonne, uint32_t motif) {
        const QPoint point = Cellule(p, colonne, motif);
        if (point.x() < 0) return;
        QTest::mouseDClick(p.ListeMotifs->Liste->Client(), Qt::LeftButton, {}, point);
        TournerJusquAOisivete();
    }
    // A double click on the cell, each in-place field that opens then given the next text and Enter;
    // the texts used up, Escape.
    static void Saisir(TPagesMotifs& p, const std::string& colonne, uint32_t motif, std::deque<std::string> textes) {
        Repondre(std::move(textes), [&] { DoubleCliquer(p, colonne, motif); });
    }
    // The creation row clicked, its fields answered so.
    static void Creer(TPagesMotifs& p, std::deque<std::string> textes) {
        Repondre(std::move(textes), [&] {
            TVyxCustomList* l = p.ListeMotifs->Liste;
            vcl::TRect r;
            l->RectangleCellule(1, l->FixedRows() - 1, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            TournerJusquAOisivete();
        });
    }
    // A reason's row chosen as the user does: the pending-reason row clicked (unless a row is
    // already selected), then the arrows pressed until the reason's row, scrolled into view on the
    // way, is the one selected.
    static void Choisir(TPagesMotifs& p, uint32_t motif) {
        TVyxCustomList* l = p.ListeMotifs->Liste;
        if (l->NombreLignesSelectionnees() != 1) {
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Cellule(p, "LibelleMotif", 0));
            TournerJusquAOisivete();
        }
        const int cible = p.LigneDuMotif(motif);
        for (int i = 0; i < 40 && l->LigneSelectionnee(1) != cible; ++i)
            QTest::keyClick(l, l->LigneSelectionnee(1) < cible ? Qt::Key_Down : Qt::Key_Up);
        TournerJusquAOisivete();
        ASSERT_EQ(l->NombreLignesSelectionnees(), 1);
        ASSERT_EQ(l->LigneSelectionnee(1), p.LigneDuMotif(motif));
    }
    // The sort cursor dragged by its picture and dropped over the column of that name.
    static void Deposer(TPagesMotifs& p, const std::string& colonne) {
        TCurseurTri* c = p.ListeMotifs->Curseur(1);
        const int x = p.ListeMotifs->LireAbscisseColonneNommee(colonne) + 10;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
        TournerJusquAOisivete();
    }
    // The codes of the reasons' rows, in the list's order, the pending-reason row left out.
    static std::vector<std::string> Codes(TPagesMotifs& p) {
        std::vector<std::string> codes;
        for (int ligne = 2; p.MotifDeLigne(ligne) != 0; ++ligne) codes.push_back(LireMotif(p.MotifDeLigne(ligne)).Code.Texte());
        return codes;
    }
    static void Repondre(std::deque<std::string> textes, const std::function<void()>& geste) {
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("essaiRepondu").toBool()) return;
            champ->setProperty("essaiRepondu", true);
            if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
            textes.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        geste();
        EXPECT_TRUE(textes.empty());
    }
    // A pupil of a new class absent two mornings for that reason; the absences' record numbers.
    static std::vector<uint32_t> AbsencesPour(uint32_t motif) {
        std::vector<uint32_t> absences;
        EXPECT_TRUE(CreerClasse("6A"));
        EXPECT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // two mornings of the first school days
        for (double jour = PremiereDate() + 7; absences.size() < 2 && jour < PremiereDate() + 30; ++jour) {
            uint32_t place = 0;
            if (!EssayerConvertirDateEnPlace(jour, place)) continue;
            EXPECT_TRUE(AbsenceCreer(eleve, motif, PremierePlaceDemiJournee(place), DernierePlaceDemiJournee(place), 0));
            absences.push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
        }
        EXPECT_EQ(absences.size(), 2u);
        return absences;
    }
    void Photo(const char* nom) {
        QTest::qWait(20);
        FicheParamGeneraux->grab().save(::essai::DossierArtefacts() + "/" + nom, "PNG");
    }
    std::string Chemin() const { return dossier.filePath("Motifs.TVL").toStdString(); }
};

// A reason recoloured through the colour dialog by a double click; then renamed to another
// reason's label, the same label in other letter case, and given another reason's code: each is
// refused with its message and the reason keeps its label and code; a free label is taken; the base
// saved and reopened keeps them.
TEST_F(MotifsAbsenceParametresFenetre, UnMotifRecoloreEtLesNomsPrisRefuses) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), maladie = MotifAbsenceNomme("MALADIE AVEC CERTIFICAT");
    ASSERT_NE(divers, 0u);
    ASSERT_NE(maladie, 0u);
    const std::string code = LireMotif(divers).Code.Texte();
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        EXPECT_EQ(p.ListeMotifs->parentWidget(), FicheParametreGrille->SousPages[spaMotifAbsence]);
        EXPECT_EQ(p.MotifDeLigne(1), 0u);
        EXPECT_EQ(p.LabelsMotifs[0]->text().toStdString(), "Motifs d'absence : " + std::to_string(MotifsAbsenceNombre()));
        DoubleCliquer(p, "Couleur", divers);
        EXPECT_EQ(couleursDemandees, 1);
        EXPECT_EQ(LireMotif(divers).Couleur, 0x00FF8000u);
        // the pending-reason row has no colour to change
        DoubleCliquer(p, "Couleur", 0);
        EXPECT_EQ(couleursDemandees, 1);

        const struct {
            const char* colonne;
            std::string texte;
            const char* cle;
        } refus[] = {
            {"LibelleMotif", "MALADIE AVEC CERTIFICAT", "EcnParametreGrilleLibelleAttribue"},
            {"LibelleMotif", "Maladie avec certificat", "EcnParametreGrilleLibelleAttribue"},
            {"Code", LireMotif(maladie).Code.Texte(), "EcnParametreGrilleCodeAttribue"},
        };
        for (const auto& r : refus) {
            SCOPED_TRACE(r.texte);
            messages.clear();
            // refused, the cell opens again on the former value: Escape leaves it
            Saisir(p, r.colonne, divers, {r.texte});
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], " " + TraduireCle(r.cle));
            EXPECT_EQ(LireMotif(divers).Libelle.Texte(), "DIVERS");
            EXPECT_EQ(LireMotif(divers).Code.Texte(), code);
        }
        // a free label is taken
        messages.clear();
        Saisir(p, "LibelleMotif", divers, {"AUTRES RAISONS"});
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(LireMotif(divers).Libelle.Texte(), "AUTRES RAISONS");
        Photo("parametres-motifs-absence-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    const uint32_t relu = MotifAbsenceNomme("AUTRES RAISONS");
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(LireMotif(relu).Couleur, 0x00FF8000u);
    EXPECT_EQ(LireMotif(relu).Code.Texte(), code);
    EXPECT_NE(MotifAbsenceNomme("MALADIE AVEC CERTIFICAT"), 0u);
}

// A new base gives the code RF to two reasons of each kind: a colour, a status and a label changed
// on either of them are taken, without the message of a code already given; on both sub-pages.
TEST_F(MotifsAbsenceParametresFenetre, UnCodeEnDoubleNEmpechePasLesAutresChangements) {
    const uint32_t fse = MotifAbsenceNomme("REUNION FSE"), famille = MotifAbsenceNomme("RAISON FAMILIALE");
    const uint32_t fseRetard = MotifRetardNomme("REUNION FSE"), familleRetard = MotifRetardNomme("RAISONS FAMILIALES");
    ASSERT_TRUE(fse && famille && fseRetard && familleRetard);
    ASSERT_EQ(LireMotif(fse).Code.Texte(), LireMotif(famille).Code.Texte());
    ASSERT_EQ(LireEnregistrement<MotifRetard>(fseRetard)->Code.Texte(), LireEnregistrement<MotifRetard>(familleRetard)->Code.Texte());
    const uint8_t sante = LireMotif(famille).CauseSante;
    messages.clear();
    // each row brought into view by the keys first
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        Choisir(p, fse);
        DoubleCliquer(p, "Couleur", fse);
        Choisir(p, famille);
        DoubleCliquer(p, "Sante", famille);
        Saisir(p, "LibelleMotif", famille, {"RAISONS DE FAMILLE"});
        CliquerSousPage(spaMotifRetard, [&](TPagesMotifs& r) {
            Choisir(r, fseRetard);
            DoubleCliquer(r, "Couleur", fseRetard);
            Choisir(r, familleRetard);
            Saisir(r, "LibelleMotif", familleRetard, {"RAISONS DE FAMILLE"});
        });
    });
    EXPECT_EQ(messages, std::vector<std::string>{});
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(LireMotif(MotifAbsenceNomme("REUNION FSE")).Couleur, 0x00FF8000u);
    ASSERT_NE(MotifAbsenceNomme("RAISONS DE FAMILLE"), 0u);
    EXPECT_EQ(LireMotif(MotifAbsenceNomme("RAISONS DE FAMILLE")).CauseSante, sante ? 0 : 1);
    EXPECT_EQ(LireEnregistrement<MotifRetard>(MotifRetardNomme("REUNION FSE"))->Couleur, 0x00FF8000u);
    EXPECT_NE(MotifRetardNomme("RAISONS DE FAMILLE"), 0u);
}

// A status toggled on a reason that two absences carry: health answered Yes reaches both absences,
// admissible answered No stays on the reason alone; the exemption asked first and declined changes
// nothing. Read again after the base is saved and reopened.
TEST_F(MotifsAbsenceParametresFenetre, UnStatutChangeEstLuSurSesAbsences) {
    const uint32_t motif = MotifAbsenceNomme("DIVERS");
    ASSERT_NE(motif, 0u);
    const MotifAbsence avant = LireMotif(motif);
    const std::vector<uint32_t> absences = AbsencesPour(motif);
    ASSERT_EQ(absences.size(), 2u);
    for (uint32_t a : absences) ASSERT_EQ(LireEnregistrement<Absence>(a)->CauseSante, avant.CauseSante);

    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        reponses = {vcl::mrYes};
        messages.clear();
        DoubleCliquer(p, "Sante", motif);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("EcnParametreGrilleModifierCauseSante") + " DIVERS?");
        reponses = {vcl::mrNo};
        DoubleCliquer(p, "Recevable", motif);
        reponses = {vcl::mrNo};
        messages.clear();
        DoubleCliquer(p, "Dispense", motif);
        EXPECT_EQ(messages.size(), 1u);
        Photo("parametres-motifs-absence-statuts-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    const MotifAbsence apres = LireMotif(MotifAbsenceNomme("DIVERS"));
    EXPECT_EQ(apres.CauseSante, avant.CauseSante ? 0 : 1);
    EXPECT_EQ(apres.Recevable, avant.Recevable ? 0 : 1);
    EXPECT_EQ(apres.Dispense, avant.Dispense);
    ASSERT_EQ(AbsencesNombre(), 2u);
    for (uint32_t a : absences) {
        const auto lue = LireEnregistrement<Absence>(a);
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->Motif, MotifAbsenceNomme("DIVERS"));
        EXPECT_EQ(lue->CauseSante, apres.CauseSante);
        EXPECT_EQ(lue->Recevable, avant.Recevable);
    }
}

// A reason created on the creation row, its code then its label typed: it comes yellow, admissible
// and outside. A label taken in other letter case creates nothing and says so. A reason that
// absences carry stays when the Delete key is pressed on it, with its message; the new one goes with
// the delete button. The base saved and reopened agrees.
TEST_F(MotifsAbsenceParametresFenetre, UnMotifCreeEtUnMotifUtiliseGarde) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), nombre = MotifsAbsenceNombre();
    ASSERT_EQ(AbsencesPour(divers).size(), 2u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        ASSERT_EQ(p.ListeMotifs->Liste->FixedRows(), 2);
        messages.clear();
        Creer(p, {"ZZ", "Divers"});
        EXPECT_EQ(messages, std::vector<std::string>{" " + TraduireCle("EcnParametreGrilleLibelleAttribue")});
        EXPECT_EQ(MotifsAbsenceNombre(), nombre);
        messages.clear();
        Creer(p, {"ZZ", "SORTIE PEDAGOGIQUE"});
        EXPECT_TRUE(messages.empty());
        const uint32_t cree = MotifAbsenceNomme("SORTIE PEDAGOGIQUE");
        ASSERT_NE(cree, 0u);
        const MotifAbsence m = LireMotif(cree);
        EXPECT_EQ(m.Code.Texte(), "ZZ");
        EXPECT_EQ(m.Couleur, 0x0000FFFFu);
        EXPECT_EQ(std::vector<int>({m.Recevable, m.HorsEtablissement, m.CauseSante, m.Dispense}), std::vector<int>({1, 1, 0, 0}));
        EXPECT_EQ(p.LabelsMotifs[0]->text().toStdString(), "Motifs d'absence : " + std::to_string(nombre + 1));

        Choisir(p, divers);
        QTest::keyClick(p.ListeMotifs->Liste, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreGrilleSupprMotifA")});
        EXPECT_EQ(MotifAbsenceNomme("DIVERS"), divers);
        Choisir(p, cree);
        QTest::mouseClick(p.BtnSuppressionMotif[0], Qt::LeftButton);
        TournerJusquAOisivete();
        EXPECT_EQ(MotifAbsenceNomme("SORTIE PEDAGOGIQUE"), 0u);
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(MotifsAbsenceNombre(), nombre);
    EXPECT_NE(MotifAbsenceNomme("DIVERS"), 0u);
    EXPECT_EQ(MotifAbsenceNomme("SORTIE PEDAGOGIQUE"), 0u);
}

// The sort cursor dropped on the code column sorts the reasons by code, dropped back on it inverts
// the order; the pending-reason row stays first and the selection follows its reason, so that the
// Delete key then removes that reason and not the one now on its former row.
TEST_F(MotifsAbsenceParametresFenetre, LeTriGardeLaSelectionSurSonMotif) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS"), nombre = MotifsAbsenceNombre();
    ASSERT_NE(divers, 0u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        ASSERT_EQ(p.ListeMotifs->LireColonneTri(1), "LibelleMotif");
        Choisir(p, divers);
        const int parLibelle = p.LigneDuMotif(divers);
        Deposer(p, "Code");
        ASSERT_EQ(p.ListeMotifs->LireColonneTri(1), "Code");
        const std::vector<std::string> croissants = Codes(p);
        EXPECT_EQ(croissants.size(), nombre);
        EXPECT_TRUE(std::is_sorted(croissants.begin(), croissants.end()));
        ASSERT_NE(p.LigneDuMotif(divers), parLibelle) << "the sort moves the reason";
        EXPECT_EQ(p.ListeMotifs->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.ListeMotifs->LigneSelectionnee(1), p.LigneDuMotif(divers));
        Deposer(p, "Code");
        const std::vector<std::string> decroissants = Codes(p);
        EXPECT_EQ(decroissants.size(), nombre);
        EXPECT_TRUE(std::is_sorted(decroissants.rbegin(), decroissants.rend()));
        EXPECT_EQ(decroissants.front(), croissants.back());
        EXPECT_EQ(p.MotifDeLigne(1), 0u);
        EXPECT_EQ(p.ListeMotifs->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(p.ListeMotifs->LigneSelectionnee(1), p.LigneDuMotif(divers));
        Photo("parametres-motifs-absence-tri-code-inverse-administrateur.png");
        messages.clear();
        QTest::keyClick(p.ListeMotifs->Liste, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_TRUE(messages.empty());
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(MotifsAbsenceNombre(), nombre - 1);
    EXPECT_EQ(MotifAbsenceNomme("DIVERS"), 0u);
    EXPECT_NE(MotifAbsenceNomme("CONVOCATION ADMINISTRATIV"), 0u);
}

// A click on the lateness tab while a reason's label is being typed only ends the entry, which is
// written: the sub-page stays on the absence reasons under the list; a second click changes it.
TEST_F(MotifsAbsenceParametresFenetre, UnClicSurUnOngletPendantLaSaisieLaValideSeulement) {
    const uint32_t divers = MotifAbsenceNomme("DIVERS");
    ASSERT_NE(divers, 0u);
    OuvrirSousPage(spaMotifAbsence, [&](TPagesMotifs& p) {
        QTabBar* barre = FicheParametreGrille->PageAbsences->tabBar();
        const QPoint retard = barre->tabRect(spaMotifRetard).center();
        bool clique = false;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (clique || !champ || !champ->isVisible()) return;
            clique = true;
            champ->selectAll();
            QTest::keyClicks(champ, "AUTRES RAISONS");
            QTest::mouseClick(barre, Qt::LeftButton, {}, retard);
        });
        minuteur.start(5);
        DoubleCliquer(p, "LibelleMotif", divers);
        minuteur.stop();
        ASSERT_TRUE(clique);
        EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), int(spaMotifAbsence));
        EXPECT_EQ(p.SousPage, int(spaMotifAbsence));
        EXPECT_EQ(LireMotif(divers).Libelle.Texte(), "AUTRES RAISONS");
        EXPECT_FALSE(ChampSaisieSimple && ChampSaisieSimple->isVisible());
        QTest::mouseClick(barre, Qt::LeftButton, {}, retard);
        TournerJusquAOisivete();
        EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), int(spaMotifRetard));
        EXPECT_EQ(p.ListeMotifs->parentWidget(), FicheParametreGrille->SousPages[spaMotifRetard]);
        EXPECT_EQ(p.ListeMotifs->LireNumeroColonne("Recevable"), -1);
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_NE(MotifAbsenceNomme("AUTRES RAISONS"), 0u);
}

// On the options sub-page: automatic settling and the roll calls not made ticked with the mouse,
// the default lateness typed and left with Enter; the base saved and reopened reads them, and the
// sub-page reopened shows them. The lateness reasons' sub-page shows its own list.
TEST_F(MotifsAbsenceParametresFenetre, LesOptionsRelues) {
    const bool reglement = ReglementAbsenceAuto(), appels = VisibiliteAppelsNonFaits();
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        ASSERT_TRUE(p.CBReglementAbsenceAuto->isEnabled());
        QTest::mouseClick(p.CBReglementAbsenceAuto, Qt::LeftButton, {}, QPoint(8, p.CBReglementAbsenceAuto->height() / 2));
        QTest::mouseClick(p.CBAfficherAppelsNonFaits, Qt::LeftButton, {}, QPoint(8, p.CBAfficherAppelsNonFaits->height() / 2));
        QTest::mouseDClick(p.OVCDureeRetardDefaut, Qt::LeftButton);
        p.OVCDureeRetardDefaut->selectAll();
        QTest::keyClicks(p.OVCDureeRetardDefaut, "15");
        QTest::keyClick(p.OVCDureeRetardDefaut, Qt::Key_Return);
        TournerJusquAOisivete();
        EXPECT_EQ(DureeRetardDefaut(), 15);
        Photo("parametres-options-absences-administrateur.png");
        CliquerSousPage(spaMotifRetard, [](TPagesMotifs& r) {
            EXPECT_EQ(r.ListeMotifs->parentWidget(), FicheParametreGrille->SousPages[spaMotifRetard]);
            EXPECT_EQ(r.ListeMotifs->LireNumeroColonne("Recevable"), -1);
            EXPECT_GT(r.ListeMotifs->LireNumeroColonne("LibelleMotif"), 0);
        });
        Photo("parametres-motifs-retard-administrateur.png");
    });
    EXPECT_EQ(ReglementAbsenceAuto(), !reglement);
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(ReglementAbsenceAuto(), !reglement);
    EXPECT_EQ(VisibiliteAppelsNonFaits(), !appels);
    EXPECT_EQ(DureeRetardDefaut(), 15);
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        EXPECT_EQ(p.CBReglementAbsenceAuto->isChecked(), !reglement);
        EXPECT_EQ(p.CBAfficherAppelsNonFaits->isChecked(), !appels);
        EXPECT_EQ(p.OVCDureeRetardDefaut->text().toStdString(), "15");
    });
}

// "Archiver les courriers" unticked with the mouse on the options sub-page: a letter archived then
// leaves no file in the archive folder; ticked again, it does.
TEST_F(MotifsAbsenceParametresFenetre, ArchiverLesCourriersDecocheNeGardePlusDeFichier) {
    ::essai::GardeCrochet<uint8_t> archivage{Configuration.ArchiverCourriers};
    // a base saved under its name has its letter folders
    EnregistrerFermerRouvrir(Chemin());
    Configuration.ArchiverCourriers = 1;
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        ASSERT_TRUE(p.CBArchiverCourriers->isEnabled());
        ASSERT_TRUE(p.CBArchiverCourriers->isChecked());
        QTest::mouseClick(p.CBArchiverCourriers, Qt::LeftButton, {}, QPoint(8, p.CBArchiverCourriers->height() / 2));
        TournerJusquAOisivete();
        Photo("parametres-options-absences-sans-archivage-administrateur.png");
    });
    EXPECT_EQ(Configuration.ArchiverCourriers, 0);
    InitialiserDossiersCourrier();
    const QDir archive(QString::fromStdString(RepertoireArchive()));
    ASSERT_FALSE(RepertoireArchive().empty());
    const QStringList avant = archive.entryList(QDir::Files);
    TTvlCourrier lettre;
    lettre.DefinirRtf("{\\rtf1 lettre}");
    std::string nom = "x";
    EXPECT_TRUE(lettre.Archiver(0, 1, nom));
    EXPECT_EQ(nom, "");
    EXPECT_EQ(archive.entryList(QDir::Files), avant);
    OuvrirSousPage(spaOptions, [&](TPagesMotifs& p) {
        EXPECT_FALSE(p.CBArchiverCourriers->isChecked());
        QTest::mouseClick(p.CBArchiverCourriers, Qt::LeftButton, {}, QPoint(8, p.CBArchiverCourriers->height() / 2));
        TournerJusquAOisivete();
    });
    EXPECT_EQ(Configuration.ArchiverCourriers, 1);
    EXPECT_TRUE(lettre.Archiver(0, 1, nom));
    EXPECT_FALSE(nom.empty());
}

// For a teacher and in consultation the tab opens on the absence reasons read-only: one fixed row,
// no entry, the delete buttons and the options disabled; a double click changes nothing.
TEST_F(MotifsAbsenceParametresFenetre, LectureSeulePourUnEnseignantEtEnConsultation) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    EnregistrerFermerRouvrir(Chemin());
    const uint32_t motif = MotifAbsenceNomme("DIVERS");
    const uint32_t couleur = LireMotif(motif).Couleur;
    const struct {
        const char* qui;
        std::function<bool()> connecter;
    } cas[] = {
        // the teacher first: the consultation login starts afresh, without him
        {"enseignant", [&] { return connexion_.ConnecterProfesseurSansFenetre(professeur); }},
        {"consultation", [&] { return connexion_.Connecter(::essai::kConsultation); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.qui);
        ASSERT_TRUE(c.connecter());
        DansLaFenetre([] { OuvrirParametresGeneraux(opAbsences, spaMotifAbsence); }, [&](TFicheParamGeneraux* d) {
            ASSERT_NE(FicheParametreGrille, nullptr);
            TPagesMotifs& p = *FicheParametreGrille->Motifs;
            EXPECT_EQ(FicheParametreGrille->PageAbsences->currentIndex(), int(spaMotifAbsence));
            EXPECT_FALSE(p.Modifiable());
            EXPECT_EQ(p.ListeMotifs->Liste->FixedRows(), 1);
            for (TVyxSpeedButton* b : p.BtnSuppressionMotif) EXPECT_FALSE(b->Enabled());
            EXPECT_FALSE(p.CBReglementAbsenceAuto->isEnabled());
            EXPECT_TRUE(p.OVCDureeRetardDefaut->isReadOnly());
            DoubleCliquer(p, "Couleur", motif);
            DoubleCliquer(p, "Sante", motif);
            EXPECT_EQ(couleursDemandees, 0);
            QTest::qWait(20);
            d->grab().save(::essai::DossierArtefacts() + "/parametres-motifs-absence-" + c.qui + ".png", "PNG");
        });
        EXPECT_EQ(LireMotif(motif).Couleur, couleur);
    }
    EXPECT_FALSE(BaseModifiee());
}

} // namespace
} // namespace tvl
