#pragma once
// The punishments page in the real program on the demonstration base, driven as a user drives it:
// today a school day of the demonstration year, the discipline tab and a view by their buttons, a
// class picked above the docked pupil panel and pupils clicked in it, a list's row or title cell
// clicked, a combo chosen with the keyboard, a pick list answered with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl::essai_demo {

// The Tuesday of the fifth full school week of the base's year, found once its calendar is read
// (the lists' criteria take their week from it while the base loads); the clock's day before.
inline double& JourPunitionsDemo() {
    static double jour = 0;
    return jour;
}
inline double& PremierJourPunitionsDemo() {
    static double premier = 0;
    return premier;
}
inline double AujourdhuiPunitionsDemo() {
    const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(5, 1, PremierJourPunitionsDemo(), JourPunitionsDemo());
    return jour > 0 ? jour + 0.4 : double(Maintenant());
}

// Any modal window that opens while it lives: its class kept, then cancelled, so that a test that
// expects none fails instead of waiting.
struct FenetresModalesRefusees {
    std::vector<std::string> Ouvertes;
    QTimer Minuterie;
    FenetresModalesRefusees() {
        QObject::connect(&Minuterie, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            Ouvertes.push_back(m->metaObject()->className());
            if (auto* fiche = dynamic_cast<vcl::TForm*>(m)) fiche->SetModalResult(vcl::mrCancel);
            else m->close();
        });
        Minuterie.start(20);
    }
};

class PunitionsSurDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<uint8_t> blocsPunition_{BlocsListePunition}, blocsSanction_{BlocsListeSanction};
    ::essai::GardeCrochet<int> modeSaisie_{ModeFicheSaisiePunition};
    ::essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    // the general period the displays and the pupil file follow, as at program start
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    // the teacher's entry leaves the next opening asking who comes in: given back
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    const int vueMemorisee_ = VuePunitionsMemorisee();
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const std::vector<uint32_t> selectionClasses_ = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    std::vector<uint32_t> classesMemorisees_;

    PunitionsSurDemo() {
        for (uint32_t i = 1; i <= SelectionClassesMemorisee.Nombre; ++i) classesMemorisees_.push_back(SelectionClassesMemorisee[i]);
        AujourdhuiPeriodes = AujourdhuiPunitionsDemo;
        PremierJourPunitionsDemo() = 0;
        JourPunitionsDemo() = 0;
        // the page opens on its first view, as at program start; the list on its default blocks
        DefinirVuePunitionsMemorisee(kVueSaisiePunitions);
        ModeFicheSaisiePunition = 0;
        PeriodeListesDisciplineDe = PeriodeListesDisciplineA = 0;
        AffichagePeriodes = EtatAffichagePeriodes{};
        LongSetVider(SelectionClassesMemorisee);
        LongSetVider(PunitionsSelectionnees);
        ElevesCourants().clear();
    }
    void TearDown() override {
        FenetreSurDemo::TearDown();
        DefinirVuePunitionsMemorisee(vueMemorisee_);
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceClasses].Definir(selectionClasses_);
        LongSetVider(SelectionClassesMemorisee);
        for (uint32_t c : classesMemorisees_) LongSetAjouter(c, SelectionClassesMemorisee);
        LongSetVider(PunitionsSelectionnees);
        ElevesCourants().clear();
    }

    static double Aujourdhui() { return std::trunc(AujourdhuiPunitionsDemo()); }

    // The base saved, then opened again by the user logged in.
    void EnregistrerEtRouvrir(::essai::CompteEssai compte) {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion_->Connecter(compte));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    }
    // The teacher-mode rights of a profile by their rank.
    enum : int {
        kDroitProfConsulterPunitions = 32,
        kDroitProfSaisirPunitions = 33,
        kDroitProfConsulterSanctions = 36,
        kDroitProfSaisirSanctions = 37,
    };
    // Teacher 2 logged in at the teacher's entry, his profile given those teacher-mode rights (the
    // others as the base has them); what `donnees` creates is in the base he opens.
    static constexpr uint32_t kProfesseurDemo = 2;
    void OuvrirEnseignantAvecDroits(::essai::ConnexionNotes& connexion, std::initializer_list<std::pair<int, uint8_t>> droits,
                                    const std::function<void()>& donnees) {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1400, 800));
        PreparerParametres();
        donnees();
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseurDemo));
        {
            TTableStockage* t = UniteAutorisationsProf().Table();
            uint32_t profil = 0;
            for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
                if (AutorisationProfCourante().Libelle.Texte() == "Profil 2") profil = StockageNumeroRecordCourant(t);
            ASSERT_TRUE(StockageAllerAuRecord(t, profil));
            AutorisationProfesseur r = AutorisationProfCourante();
            for (const auto& [rang, valeur] : droits) r.ModeEnseignant[rang] = valeur;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseurDemo, true));
    }

    // A widget clicked in its middle, then the loop run until idle.
    static void Cliquer(QWidget* w, Qt::KeyboardModifiers m = {}) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, m, w->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The discipline tab by its button, then the view by its button.
    void OuvrirVue(int vue) {
        if (OngletCourant != kOngletSanctions) {
            ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
        }
        ASSERT_EQ(PageSanctionsCourante(), kPagePunitions);
        if (VuePunitionsCourante() != vue) {
            ASSERT_NO_FATAL_FAILURE(Cliquer(BoutonVuePunitions(vue)));
        }
        ASSERT_EQ(VuePunitionsCourante(), vue);
    }
    // A combo's item of that text chosen with the arrow keys.
    static void Choisir(QComboBox* combo, const std::string& texte) {
        const int cible = combo->findText(vcl::AnsiToQString(texte));
        ASSERT_GE(cible, 0) << texte;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), cible);
    }
    // A combo's item of that rank chosen in its open list with the keyboard.
    static void ChoisirRang(QComboBox* combo, int rang) {
        ASSERT_TRUE(combo->isVisible());
        ASSERT_LT(rang, combo->count());
        combo->setFocus();
        combo->showPopup();
        QApplication::processEvents();
        QTest::keyClick(combo->view(), Qt::Key_Home);
        for (int i = 0; i < rang; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        essai_coquille::TournerJusquAOisivete();
    }
    // The class picked above the docked pupil panel of view 1 (none: the panel as it is), then its
    // first n pupils clicked, the first alone and the others with Ctrl.
    static std::vector<uint32_t> ChoisirEleves(const std::string& classe, int n) {
        TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
        EXPECT_NE(v, nullptr);
        if (!v) return {};
        return ChoisirElevesDuPanneau(v->ComboClasses, classe, n);
    }
    // The same above any view's combo of classes.
    static std::vector<uint32_t> ChoisirElevesDuPanneau(QComboBox* classes, const std::string& classe, int n) {
        if (!classe.empty()) Choisir(classes, classe);
        EXPECT_NE(FicheListeElevesSelection, nullptr);
        if (!FicheListeElevesSelection) return {};
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        EXPECT_GE(l->Liste->RowCount() - l->Liste->FixedRows(), n) << classe;
        for (int rang = 0; rang < n && rang < l->Liste->RowCount() - l->Liste->FixedRows(); ++rang) {
            vcl::TRect r;
            l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            if (r.Empty()) {
                // scrolled away (an earlier test left the list scrolled): a user scrolls first
                l->EcrirePremiereLigneVisible(l->Liste->FixedRows());
                l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            }
            EXPECT_FALSE(r.Empty()) << "row " << rang << " of the pupils list stays hidden";
            QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier,
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        return ElevesCourants();
    }
    // The creation row of view 1 clicked; its dialog answered with the nature of that kind clicked
    // in its list, then Valider. Whether the dialog showed.
    static bool CreerPunitionParLaLigneDeCreation(uint8_t genre) {
        TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
        EXPECT_NE(v, nullptr);
        if (!v) return false;
        const uint32_t nature = NaturePunitionDeGenre(genre);
        bool ouvert = false;
        test::Repondeur<TFicheCreationPunition> r([&](TFicheCreationPunition* d) {
            ouvert = true;
            TVyxStringList* natures = d->ListePunition;
            const int rang = int(StockagePositionDuRecord(UniteNaturesPunition().Table(), nature, UniteNaturesPunition().Description().IndexNom));
            vcl::TRect cellule;
            natures->RectangleCellule(0, rang + natures->FixedRows() - 1, cellule);
            QTest::mouseClick(natures->Client(), Qt::LeftButton, {}, Milieu(cellule));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        auto* l = v->ListePunition->Liste;
        vcl::TRect creation;
        l->RectangleCellule(0, l->FixedRows() - 1, creation);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(creation));
        essai_coquille::TournerJusquAOisivete();
        return ouvert;
    }
    // The pupils of a class over the base's year, in its order.
    static std::vector<uint32_t> ElevesDeLaClasse(const std::string& nom) {
        std::vector<uint32_t> eleves;
        TTableStockage* t = UniteClasses().Table();
        TPositionSauvee g(t);
        uint32_t classe = 0;
        for (bool ok = StockageAllerAuPremier(t, 0); ok && !classe; ok = StockageAllerAuSuivant(t, 0))
            if (ClasseCourante().Nom.Texte() == nom) classe = StockageNumeroRecordCourant(t);
        if (!classe || !StockageAllerAuRecord(t, classe)) return eleves;
        const CalendrierBase c = LireCalendrier();
        ClasseParcourirEleves(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return false;
            },
            &eleves, false, c.PremierJour, c.DernierJour);
        return eleves;
    }
    // The natures, places and pupil-file objects the school would have set up, where the base has none.
    static void PreparerParametres() {
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
    }
    // A punishment asked today; its record number.
    static uint32_t Creer(uint32_t eleve, uint8_t genre, uint32_t objet = 0, uint8_t etat = 0, uint32_t professeur = 0) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = Aujourdhui();
        r.ObjetDossier = objet;
        r.ProfesseurDemandeur = professeur;
        r.Duree = genre == kGenrePunitionDevoir ? 0 : 60;
        if (etat == 1) {
            r.DateExecution = Aujourdhui();
            r.PlaceExecution = 2;
        }
        EXPECT_TRUE(PunitionCreer(r, false));
        const uint32_t p = StockageNumeroRecordCourant(UnitePunitions().Table());
        if (etat != 0) {
            EXPECT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
            EXPECT_TRUE(PunitionModifierEtat(etat));
            if (etat == 1) {
                EXPECT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
                EXPECT_TRUE(PunitionModifierDateReport(Aujourdhui()));
            }
        }
        return p;
    }
    // Every punishment of the base.
    static std::vector<Punition> Punitions() {
        std::vector<Punition> v;
        ParcourirNumeros(UnitePunitions().Table(), [&] {
            v.push_back(PunitionCourante());
            return false;
        });
        return v;
    }
    // The punishments the list shows.
    static std::set<uint32_t> Listees() {
        std::set<uint32_t> s;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p)
            if (const auto l = LignePunitionALaPosition(p)) s.insert(l->Punition);
        return s;
    }
    static QPoint Milieu(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    // The list's cell of a column at a list row (fixed rows counted).
    static vcl::TRect CelluleListe(const std::string& colonne, int rangee) {
        auto* l = FicheAffListePunition()->ListePunitions->Liste;
        return l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
    }
    static int RangeeListe(uint32_t punition) {
        return int(PositionLignePunition(punition)) + FicheAffListePunition()->ListePunitions->Liste->FixedRows() - 1;
    }
    // The list's rows of those punishments clicked on the pupil's name, the first alone, the others
    // with Ctrl.
    static void ChoisirDansLaListe(const std::vector<uint32_t>& punitions) {
        auto* l = FicheAffListePunition()->ListePunitions->Liste;
        for (size_t i = 0; i < punitions.size(); ++i) {
            ASSERT_GT(PositionLignePunition(punitions[i]), 0u) << punitions[i];
            QTest::mouseClick(l->Controle(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              Milieu(CelluleListe("ColNomEleve", RangeeListe(punitions[i]))));
            essai_coquille::TournerJusquAOisivete();
        }
    }
    // The template's line clicked in the selection, then Valider.
    static void ChoisirDansLaSelection(TFicheSelection* d, uint32_t modele) {
        TVyxStringList* l = d->ListeSelection->Liste;
        bool trouve = false;
        for (int row = l->FixedRows(); row < l->RowCount() && !trouve; ++row) {
            vcl::TRect r;
            l->RectangleCellule(0, row, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
            const std::vector<uint32_t> choisis = ElementsChoisis();
            trouve = choisis.size() == 1 && choisis.front() == modele;
        }
        EXPECT_TRUE(trouve) << "the template is offered";
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }
    // A pick list answered: what it lists read, every line unticked, the lines of those labels ticked
    // with the mouse, then Valider.
    static void RepondreListe(TFicheListeSelection* d, const std::set<std::string>& cochees, std::vector<std::string>& listees) {
        listees.clear();
        for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
             ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
            listees.push_back(LigneListe().Libelle.Texte());
        QTest::mouseClick(d->BtnDecocher, Qt::LeftButton);
        TVyxStringList* l = d->ListeSelection->Liste;
        for (int row = l->FixedRows(); row < l->RowCount(); ++row) {
            if (!AllerALaLigneListeSelection(l, TListCoord{0, row}) || !cochees.count(LigneListe().Libelle.Texte())) continue;
            const vcl::TRect c = l->CalculerRectangleCellule(1, row);
            QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Milieu(c));
        }
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    }
};

} // namespace tvl::essai_demo
