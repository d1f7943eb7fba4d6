// The print command on every screen of the data and services tabs, in the real main window on the
// demo base with the people the printouts add (a historical pupil and teacher, three supervisors,
// staff, an inspector), for each kind of user as he logs in: the administrator; an office user
// without the services right; the consultation user in a mode with printouts and in one without;
// a teacher through the teacher's entry. Each screen is reached by the user's clicks (the tab's
// button, the page's tab, the display's button, the services kind chosen with the keyboard); there
// File > Print, its tool-bar button and Ctrl+P are enabled exactly where the screen has a printout
// this user may print, and Ctrl+P opens that printout's form, or nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "ModesConsultationEssai.h"
#include "PersonnesImpressionEssai.h"
#include "ProfesseursEssai.h"
#include "marks/ConnexionNotes.h"
#include "admin/MotDePasse.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/Ecran.h"
#include "dialogs/DonneeAgents.h"
#include "dialogs/ListeMaitresDeStage.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/DonneeMatiere.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/guardians/EcnAffDonneeResponsable.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpCahierTexte.h"
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"
#include "printouts/lists/EcnImpListeAbsenceProf.h"
#include "printouts/lists/EcnImpListeBasesProf.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "printouts/lists/EcnImpListeIP.h"
#include "printouts/lists/EcnImpListeGroupe.h"
#include "printouts/lists/EcnImpListeMatiere.h"
#include "printouts/lists/EcnImpListePersonnel.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "printouts/lists/EcnImpListeResponsable.h"
#include "printouts/lists/EcnImpServicesRessources.h"
#include "printouts/lists/EcnImpTrombinoscope.h"
#include "printouts/sheets/EcnImpFicheIP.h"
#include "printouts/sheets/EcnImpFichePersonnel.h"
#include "printouts/sheets/EcnImpRessourceProfesseurIdent.h"
#include "tables/notes/ListeServices.h"

namespace tvl {
namespace {
// apart from the other screens' tests built in the same unit
namespace commande_ecrans {

constexpr int kOngletServices = 2;

// What a screen offers a user: no way to reach it (a page or a button his rights hide); reached or
// not, no printout (the command greyed wherever he gets there); reached, and the command opens
// that form.
// reached, the command offered but its printout says why it does not open (Forme: that text).
enum class Etat { Cache, Sans, Ouvre, Refus };
struct Attendu {
    Etat Quoi = Etat::Sans;
    const char* Forme = "";
    std::function<bool(QWidget*)> EstLaForme;
};
const Attendu kCache{Etat::Cache, "", {}}, kSans{Etat::Sans, "", {}};
template <class F> Attendu Forme(const char* nom) {
    return {Etat::Ouvre, nom, [](QWidget* w) { return dynamic_cast<F*>(w) != nullptr; }};
}
Attendu Services(uint8_t genre) {
    return {Etat::Ouvre, "TFicheImpServicesRessources", [genre](QWidget* w) {
                auto* s = dynamic_cast<TFicheImpServicesRessources*>(w);
                return s && s->Genre == genre;
            }};
}
// The command offered, the printout refusing with the translation of that key.
Attendu Refus(const char* cle) { return {Etat::Refus, cle, {}}; }
// The photo board printout of that kind.
Attendu Trombinoscope(GenreTrombinoscope genre) {
    return {Etat::Ouvre, "TFicheImpTrombinoscope", [genre](QWidget* w) {
                auto* t = dynamic_cast<TFicheImpTrombinoscope*>(w);
                return t && t->Demande.Genre == genre;
            }};
}
// The same screen for a user whose mode greys the printouts: reachable alike, nothing opens.
Attendu SansImpressions(const Attendu& a) { return a.Quoi == Etat::Ouvre || a.Quoi == Etat::Refus ? kSans : a; }

// The users, in the order of the table's columns.
enum Utilisateur { Administrateur, SansServices, ConsultationAvec, ConsultationSans, Enseignant, kNombreUtilisateurs };
const char* const kNomsUtilisateurs[kNombreUtilisateurs] = {"administrator", "office user without the services right",
                                                            "consultation mode with printouts",
                                                            "consultation mode without printouts", "teacher"};
// and in the pictures' names
const char* const kImagesUtilisateurs[kNombreUtilisateurs] = {"administrateur", "bureau-sans-services", "consultation-avec-impressions",
                                                              "consultation-sans-impressions", "enseignant"};

struct Ecran {
    const char* Nom;
    int Onglet;
    int Page;     // the data tab's page; on the services tab, the kind chosen
    std::function<QWidget*()> Bouton;  // the display's button; none for the services tab
    std::array<Attendu, kNombreUtilisateurs> Attendus;
    // for a display without a button, the page's tab alone reaches it: that it is the one shown
    std::function<bool()> OuvertParLaPage = {};
};

std::function<QWidget*()> BoutonProfesseur(int page) {
    return [page]() -> QWidget* { return FicheDonneeProfesseur() ? FicheDonneeProfesseur()->Boutons[page] : nullptr; };
}
std::function<QWidget*()> BoutonClasse(int affichage) {
    return [affichage]() -> QWidget* { return FicheDonneeClasse() ? FicheDonneeClasse()->Boutons[affichage] : nullptr; };
}
std::function<QWidget*()> BoutonGroupe(int vue) {
    return [vue]() -> QWidget* { return FicheDonneeGroupe() ? FicheDonneeGroupe()->Boutons[vue] : nullptr; };
}
std::function<QWidget*()> BoutonAgents(TFicheAffichageDonneeAgents* (*fiche)(), int page) {
    return [fiche, page]() -> QWidget* { return fiche() ? fiche()->Boutons[page] : nullptr; };
}

// One row a screen; the columns: administrator, without services, consultation with and without
// printouts, teacher. The teacher sees the classes and groups pages only; the consultation
// user neither the staff nor (no administrator) the supervisors; the services printouts follow the
// services right.
std::vector<Ecran> LesEcrans() {
    const Attendu matieres = Forme<TFicheImpListeMatiere>("TFicheImpListeMatiere");
    const Attendu professeurs = Forme<TFicheImpListeProfesseur>("TFicheImpListeProfesseur");
    const Attendu classes = Forme<TFicheImpListeClasse>("TFicheImpListeClasse");
    const Attendu groupes = Forme<TFicheImpListeGroupe>("TFicheImpListeGroupe");
    const Attendu eleves = Forme<TFicheImpListeEleve>("TFicheImpListeEleve");
    const Attendu responsables = Forme<TFicheImpListeResponsable>("TFicheImpListeResponsable");
    const Attendu maitres = Forme<TFicheImpDonneeMaitreDeStage>("TFicheImpDonneeMaitreDeStage");
    const Attendu personnels = Forme<TFicheImpListePersonnel>("TFicheImpListePersonnel");
    const Attendu fichesProfesseurs = Forme<TFicheImpRessourceProfesseurIdent>("TFicheImpRessourceProfesseurIdent");
    const Attendu fichesPersonnels = Forme<TFicheImpFichePersonnel>("TFicheImpFichePersonnel");
    const Attendu absences = Forme<TFicheImpListeAbsenceProf>("TFicheImpListeAbsenceProf");
    const Attendu inspecteurs = Forme<TFicheImpListeInspecteur>("TFicheImpListeInspecteur");
    const Attendu fichesInspecteurs = Forme<TFicheImpFicheInspecteur>("TFicheImpFicheInspecteur");
    const Attendu trombiClasse = Trombinoscope(GenreTrombinoscope::ElevesClasse);
    const Attendu trombiEquipe = Trombinoscope(GenreTrombinoscope::ProfesseursClasse);
    const Attendu trombiGroupe = Trombinoscope(GenreTrombinoscope::ElevesGroupe);
    const Attendu cahiers = Forme<TFicheImpCahierTexte>("TFicheImpCahierTexte");
    const Attendu basesProfesseurs = Forme<TFicheImpListeBasesProf>("TFicheImpListeBasesProf");
    // the pupils' documents: nothing selected on the demonstration base's screens
    const Attendu sansDonnee = Refus("TvlRepImpressionAucuneDonneeNaEteSaisie");
    const Attendu sansEleve = Refus("TvlRepImpressionAucunEleveSelectionne");
    // a row whose screen has a printout for every user who reaches it, the teacher excepted
    auto pourTous = [](const Attendu& a, const Attendu& enseignant = kCache) {
        return std::array<Attendu, kNombreUtilisateurs>{a, a, a, SansImpressions(a), enseignant};
    };
    // a services display: without the services right, no printout; the teacher's group has it
    auto services = [](uint8_t genre, bool enseignant = false) {
        const Attendu a = Services(genre);
        return std::array<Attendu, kNombreUtilisateurs>{a, kSans, a, kSans, enseignant ? a : kCache};
    };
    // the services tab opens only with the services right
    auto ongletServices = [](uint8_t genre) {
        const Attendu a = Services(genre);
        return std::array<Attendu, kNombreUtilisateurs>{a, kCache, a, kSans, a};
    };
    const auto sans = std::array<Attendu, kNombreUtilisateurs>{kSans, kSans, kSans, kSans, kSans};
    const auto sansPourLEnseignantCache = std::array<Attendu, kNombreUtilisateurs>{kSans, kSans, kSans, kSans, kCache};
    // the marks files' history: its page for the administrator and the office, not in consultation
    const auto historiqueBases = std::array<Attendu, kNombreUtilisateurs>{basesProfesseurs, basesProfesseurs, kSans, kSans, kCache};
    // administrator only, in modification: the supervisors
    const auto maitresDeStage = std::array<Attendu, kNombreUtilisateurs>{maitres, kCache, kCache, kCache, kCache};
    // modification only, no teacher: the staff
    const auto personnel = std::array<Attendu, kNombreUtilisateurs>{personnels, personnels, kCache, kCache, kCache};
    const auto fichePersonnel = std::array<Attendu, kNombreUtilisateurs>{fichesPersonnels, fichesPersonnels, kCache, kCache, kCache};
    // the teachers' files: modification only, no teacher
    const auto fichesDesProfesseurs = std::array<Attendu, kNombreUtilisateurs>{fichesProfesseurs, fichesProfesseurs, kCache, kCache, kCache};
    using M = TFicheAffichageDonneeMatiere;
    using E = TFicheAffichageDonneeEleve;
    using R = TFicheAffichageDonneeResponsable;
    auto eleve = [](TVyxSpeedButton* E::*b) { return [b]() -> QWidget* { return FicheAffichageDonneeEleve() ? FicheAffichageDonneeEleve()->*b : nullptr; }; };
    auto responsable = [](TVyxSpeedButton* R::*b) { return [b]() -> QWidget* { return FicheDonneeResponsable() ? FicheDonneeResponsable()->*b : nullptr; }; };
    auto matiere = [](QPushButton* M::*b) { return [b]() -> QWidget* { return FicheDonneeMatiere() ? FicheDonneeMatiere()->*b : nullptr; }; };
    return {
        {"subjects, list", kOngletDonnees, kPageMatieres, matiere(&M::BtnAfficherListeMatiere), pourTous(matieres)},
        {"subjects, all services", kOngletDonnees, kPageMatieres, matiere(&M::BtnAfficherTousLesServices), services(kListeParMatieres)},
        {"teachers, list", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageListeProfesseurs), pourTous(professeurs)},
        {"teachers, marks bases", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageBasesProfesseurs), historiqueBases},
        {"teachers, profiles", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageAutorisationsProfesseurs), sansPourLEnseignantCache},
        {"teachers, files", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageFichesProfesseurs), fichesDesProfesseurs},
        {"teachers, absences", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageAbsencesProfesseurs), std::array<Attendu, kNombreUtilisateurs>{absences, absences, kSans, kSans, kCache}},
        // the statistics open on the week of the day, away from the demo base's absences of September
        {"teachers, absence statistics", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageStatAbsencesProfesseurs), std::array<Attendu, kNombreUtilisateurs>{sansDonnee, sansDonnee, kSans, kSans, kCache}},
        {"teachers, pupils", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageElevesProfesseurs), sansPourLEnseignantCache},
        {"teachers, notebook", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageCahierTexteProfesseurs),
         // the consultation user's rights leave the teachers' notebook closed
         std::array<Attendu, kNombreUtilisateurs>{cahiers, cahiers, kSans, kSans, kCache}},
        {"teachers, services", kOngletDonnees, kPageProfesseurs, BoutonProfesseur(kPageServicesProfesseurs), services(kListeParProfesseurs)},
        {"classes, list", kOngletDonnees, kPageClasses, BoutonClasse(1), pourTous(classes, classes)},
        {"classes, pupil files", kOngletDonnees, kPageClasses, BoutonClasse(2), pourTous(sansDonnee, sansDonnee)},
        {"classes, period closing", kOngletDonnees, kPageClasses, BoutonClasse(3), sans},
        {"classes, photo board", kOngletDonnees, kPageClasses, BoutonClasse(4), pourTous(trombiClasse, trombiClasse)},
        // the consultation user's and the teacher's rights leave the notebook closed
        {"classes, notebook", kOngletDonnees, kPageClasses, BoutonClasse(5), std::array<Attendu, kNombreUtilisateurs>{cahiers, cahiers, kCache, kCache, kCache}},
        {"classes, timetable", kOngletDonnees, kPageClasses, BoutonClasse(6), sans},
        {"classes, services", kOngletDonnees, kPageClasses, BoutonClasse(7), services(kListeParClasses, true)},
        {"classes, coefficient sets", kOngletDonnees, kPageClasses, BoutonClasse(8), sans},
        {"classes, teachers' photo board", kOngletDonnees, kPageClasses, BoutonClasse(9), pourTous(trombiEquipe, trombiEquipe)},
        {"groups, list", kOngletDonnees, kPageGroupes, BoutonGroupe(kVueListeGroupe), pourTous(groupes, groupes)},
        {"groups, pupil files", kOngletDonnees, kPageGroupes, BoutonGroupe(kVueInfosElevesGroupe), pourTous(sansDonnee, sansDonnee)},
        {"groups, photo board", kOngletDonnees, kPageGroupes, BoutonGroupe(kVueTrombinoscopeGroupe), pourTous(trombiGroupe, kSans)},
        {"groups, notebook", kOngletDonnees, kPageGroupes, BoutonGroupe(kVueCahierTexteGroupe), std::array<Attendu, kNombreUtilisateurs>{cahiers, cahiers, kSans, kSans, kSans}},
        {"groups, services", kOngletDonnees, kPageGroupes, BoutonGroupe(kVueServicesGroupe), services(kListeParGroupes, true)},
        {"pupils, list", kOngletDonnees, kPageEleves, eleve(&E::BtnAfficherListeClasses), pourTous(eleves)},
        {"pupils, files", kOngletDonnees, kPageEleves, eleve(&E::BtnAfficherInfosEleves), pourTous(sansEleve)},
        {"pupils, statistics", kOngletDonnees, kPageEleves, eleve(&E::BtnAfficherStatistique), sansPourLEnseignantCache},
        {"pupils, services", kOngletDonnees, kPageEleves, eleve(&E::BtnAfficherServiceEleve), services(kListeParEleves)},
        // the page opens on the guardians by pupil; alone, its button is not shown
        {"guardians, by pupil", kOngletDonnees, kPageResponsables, {}, pourTous(responsables),
         [] { return VueDonneeResponsableCourante() == kVueListeRespEleve; }},
        {"guardians, statistics", kOngletDonnees, kPageResponsables, responsable(&R::BtnAfficherListeRespStatistique), sansPourLEnseignantCache},
        // one page, its buttons hidden: the data screen shown with the page
        {"supervisors", kOngletDonnees, kPageMaitresDeStage, {}, maitresDeStage, [] { return FicheDonneeMaitreDeStage() != nullptr; }},
        {"staff, list", kOngletDonnees, kPagePersonnels, BoutonAgents(FicheDonneePersonnel, kPageListeAgents), personnel},
        {"staff, identity sheet", kOngletDonnees, kPagePersonnels, BoutonAgents(FicheDonneePersonnel, kPageFicheAgents), fichePersonnel},
        {"inspectors, list", kOngletDonnees, kPageInspecteurs, BoutonAgents(FicheDonneeInspecteur, kPageListeAgents), std::array<Attendu, kNombreUtilisateurs>{inspecteurs, kSans, kSans, kSans, kSans}},
        {"inspectors, identity sheet", kOngletDonnees, kPageInspecteurs, BoutonAgents(FicheDonneeInspecteur, kPageFicheAgents), std::array<Attendu, kNombreUtilisateurs>{fichesInspecteurs, kSans, kSans, kSans, kSans}},
        {"services tab, subjects", kOngletServices, kListeParMatieres, {}, ongletServices(kListeParMatieres)},
        {"services tab, teachers", kOngletServices, kListeParProfesseurs, {}, ongletServices(kListeParProfesseurs)},
        {"services tab, classes", kOngletServices, kListeParClasses, {}, ongletServices(kListeParClasses)},
        {"services tab, groups", kOngletServices, kListeParGroupes, {}, ongletServices(kListeParGroupes)},
        {"services tab, pupils", kOngletServices, kListeParEleves, {}, ongletServices(kListeParEleves)},
    };
}

class CommandeImpressionEcrans : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    // once a teacher has logged in every base opened asks him: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    essai_demo::PersonnesImpression personnes;
    // the base's second teacher, who logs in through the teacher's entry
    static constexpr uint32_t kProfesseur = 2;

    // The user logged in, the base opened again for him.
    void Rouvrir(Utilisateur u) {
        switch (u) {
        case Administrateur: ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur)); break;
        case SansServices: ASSERT_TRUE(connexion.ConnecterSans({Droit::SBAccesService})); break;
        case ConsultationAvec:
        case ConsultationSans: ASSERT_TRUE(connexion.Connecter(::essai::kConsultation)); break;
        case Enseignant:
            // through the teacher's entry over the open base; every base he opens then asks him
            ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
            ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseur));
            break;
        default: break;
        }
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseur, u == ConsultationAvec ? "VISITE" : u == ConsultationSans ? "PARENTS" : ""));
        if (u == Enseignant) {
            ASSERT_EQ(ProfesseurConnecte, kProfesseur);
        }
    }

    // The screen reached by clicks; false when the user's rights leave no way to it.
    bool Atteindre(const Ecran& e) {
        if (OngletCourant != e.Onglet && !CliquerOnglet(e.Onglet)) return false;
        if (e.Onglet == kOngletServices) {
            TFicheServices* s = FicheServices();
            if (!s || e.Page > s->ComboGenre->count()) return false;
            s->ComboGenre->setFocus();
            QTest::keyClick(s->ComboGenre, Qt::Key_Home);
            for (int i = 1; i < e.Page; ++i) QTest::keyClick(s->ComboGenre, Qt::Key_Down);
            essai_coquille::TournerJusquAOisivete();
            return s->Genre() == e.Page;
        }
        TFicheDonnees* d = FicheDonnees();
        if (!d || !d->PageVisible(e.Page)) return false;
        if (PageDonneesCourante() != e.Page) {
            QTabBar* barre = d->OngletDonnees->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(e.Page).center());
            essai_coquille::TournerJusquAOisivete();
        }
        if (PageDonneesCourante() != e.Page) return false;
        if (e.OuvertParLaPage) {
            EXPECT_TRUE(e.OuvertParLaPage()) << "the page opens on this display";
            return true;
        }
        QWidget* b = e.Bouton ? e.Bouton() : nullptr;
        if (!b || !b->isVisible() || !b->isEnabled()) return false;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        return true;
    }

    void Verifier(const Ecran& e, Utilisateur u) {
        const Attendu& a = e.Attendus[u];
        SCOPED_TRACE(std::string(e.Nom) + ", " + kNomsUtilisateurs[u]);
        const bool atteint = Atteindre(e);
        if (a.Quoi == Etat::Cache) {
            EXPECT_FALSE(atteint) << "the user's rights leave no way to this screen";
            return;
        }
        if (a.Quoi == Etat::Ouvre) {
            ASSERT_TRUE(atteint) << "the user reaches the screen";
        }
        if (!atteint) return;
        QAction* imprimer = FicheMenus()->Action("PrintBtn");
        QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(imprimer);
        const bool actif = a.Quoi == Etat::Ouvre || a.Quoi == Etat::Refus;
        EXPECT_EQ(imprimer->isEnabled(), actif) << "File > Print";
        EXPECT_EQ(bouton && bouton->isEnabled(), actif) << "the tool bar's button";
        messages.clear();
        std::vector<std::string> noms;
        // the form's pointer is a dead one once closed: only the test just made reads it
        std::vector<bool> bonnes;
        {
            test::Repondeur<vcl::TForm> repondeur([&](vcl::TForm* fi) {
                auto* panneau = fi->findChild<TQRVCLImprimante*>();
                if (fi == f || !panneau || !panneau->BtnFermer) return;
                noms.push_back(typeid(*fi).name());
                bonnes.push_back(a.EstLaForme && a.EstLaForme(fi));
                QTest::mouseClick(panneau->BtnFermer, Qt::LeftButton);
            });
            CtrlP();
        }
        if (a.Quoi == Etat::Refus) {
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle(a.Forme)}) << "Ctrl+P says why nothing opens";
            EXPECT_TRUE(noms.empty()) << "Ctrl+P opens nothing: " << noms.front();
            return;
        }
        EXPECT_TRUE(messages.empty()) << messages.front();
        if (!actif) {
            EXPECT_TRUE(noms.empty()) << "Ctrl+P opens nothing: " << noms.front();
            return;
        }
        ASSERT_EQ(noms.size(), 1u) << "Ctrl+P opens " << a.Forme;
        EXPECT_TRUE(bonnes[0]) << "Ctrl+P opens " << a.Forme << ", not " << noms[0];
    }
};

TEST_F(CommandeImpressionEcrans, ChaqueEcranSelonLUtilisateur) {
    test::ImprimantesEssai imprimantes;
    // the supervisor prepares the base: the people, the consultation modes, the teacher's profile
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    ASSERT_NO_FATAL_FAILURE(essai_demo::AjouterPersonnesImpression(personnes));
    ASSERT_TRUE(::essai::DefinirModesImpressions());
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(kProfesseur, "Sans droits", {}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    const std::vector<Ecran> ecrans = LesEcrans();
    for (int u = 0; u < kNombreUtilisateurs; ++u) {
        SCOPED_TRACE(kNomsUtilisateurs[u]);
        ASSERT_NO_FATAL_FAILURE(Rouvrir(Utilisateur(u)));
        for (const Ecran& e : ecrans) ASSERT_NO_FATAL_FAILURE(Verifier(e, Utilisateur(u)));
        // the screens come back to the display they showed last, for this window and the next
        // test's: each page left on its first display, the list
        for (size_t i = 0; i < ecrans.size(); ++i)
            if (ecrans[i].Onglet == kOngletDonnees && (i == 0 || ecrans[i - 1].Page != ecrans[i].Page)) Atteindre(ecrans[i]);
        test::SauverImage(f, std::string("commande-impression-") + kImagesUtilisateurs[u]);
    }
}

} // namespace commande_ecrans
} // namespace
} // namespace tvl
