// The requester chooser and the staff chooser of the punishments on a small base, driven with the
// mouse: the three requester sets read back, folded groups ticked from their header, the teachers
// kept apart from a staff function of the same name, inspectors and archived teachers never
// offered, a cancelled dialog changing nothing; the teachers as one function of the staff chooser.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "TextesDessines.h"
#include "UtilisateursEssai.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/SelectionDemandeur.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TextesPunitions.h"

using namespace tvl;

namespace {

std::vector<uint32_t> Valeurs(const LongSet& e) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

void Remplir(LongSet& e, const std::vector<uint32_t>& v) {
    LongSetVider(e);
    for (uint32_t n : v) LongSetAjouter(n, e);
}

void Cliquer(TVyxSortedStringList* liste, int col, int ligne) {
    vcl::TRect r;
    TVyxStringList* l = liste->Liste;
    l->RectangleCellule(col, ligne + l->FixedRows() - 1, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}
void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The texts a person sees in the list's data rows, top to bottom.
std::vector<std::string> DessinDe(TVyxSortedStringList* liste) {
    TVyxStringList* l = liste->Liste;
    essai::TextesDessines dessin(l->Client()->size());
    l->Client()->render(&dessin);
    std::vector<std::string> textes = dessin.Textes();
    if (l->FixedRows() == 0) return textes;
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows(), r);
    // the title row's texts come first
    const size_t titres = dessin.Dans(vcl::TRect{0, 0, l->Client()->width(), r.Top}).size();
    textes.erase(textes.begin(), textes.begin() + long(std::min(titres, textes.size())));
    return textes;
}

uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// Two teachers and an archived one; staff under "Veilleur", under the function named like the
// teachers' group, without a function, and an inspector.
class SelectionDemandeur : public ::testing::Test {
protected:
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // the new base's own staff out: only the fixture's people are listed
        LongSet defaut{};
        LongSetInitialiser(defaut);
        UniteAgents().Parcourir(0, [&] {
            LongSetAjouter(Courant(UniteAgents()), defaut);
            return false;
        });
        SupprimerAgents(defaut);
        LongSetLiberer(defaut);
        ASSERT_EQ(UniteAgents().Compter(), 0u);
        ASSERT_TRUE(CivilitesTrouverParLibelle("M.") || CreerCivilite("M."));
        civilite = Courant(UniteCivilites());
        ASSERT_TRUE(CreerProfesseur("BERNARD", "Bruno"));
        bernard = Courant(UniteProfesseurs());
        ASSERT_TRUE(ModifierCiviliteProfesseur(civilite));
        ASSERT_TRUE(CreerProfesseur("ALBERT", "Anne"));
        albert = Courant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("CASSIN", "Claire"));
        archive = Courant(UniteProfesseurs());
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
        ASSERT_TRUE(CreerFonction("Veilleur", true));
        surveillant = Courant(UniteFonctions());
        ASSERT_TRUE(CreerFonction("Accueil", true));
        accueil = Courant(UniteFonctions());
        fonctionProfesseur = RecupererFonctionProfesseur();
        ASSERT_NE(fonctionProfesseur, 0u);
        durand = Agent("DURAND", "Paul", surveillant);
        moreau = Agent("MOREAU", "Luc", surveillant);
        homonyme = Agent("PETIT", "Jean", fonctionProfesseur);
        sansFonction = Agent("RENARD", "Marc", 0);
        inspecteur = Agent("VIDAL", "Eve", RecupererFonctionIPR());
        for (LongSet* e : {&filtre.Aucun, &filtre.Professeurs, &filtre.Personnels}) LongSetInitialiser(*e);
    }
    void TearDown() override {
        for (LongSet* e : {&filtre.Aucun, &filtre.Professeurs, &filtre.Personnels}) LongSetLiberer(*e);
        if (BaseChargee()) FermerBase();
    }
    uint32_t Agent(const char* nom, const char* prenoms, uint32_t fonction) {
        EXPECT_TRUE(CreerAgent(nom, prenoms));
        const uint32_t n = Courant(UniteAgents());
        if (fonction) {
            EXPECT_TRUE(ModifierFonctionAgent(fonction));
        }
        return n;
    }
    // Runs the requester dialog with the script; its result.
    int32_t Choisir(const std::function<void(TFicheListeSelection*)>& script) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { script(f); });
        return ChoisirDemandeurs(filtre);
    }
    uint32_t civilite = 0, bernard = 0, albert = 0, archive = 0, surveillant = 0, accueil = 0, fonctionProfesseur = 0;
    uint32_t durand = 0, moreau = 0, homonyme = 0, sansFonction = 0, inspecteur = 0;
    CriteresPunition filtre;
};

// The folded rows: "none", the teachers, then the staff groups by label, the teachers' group before
// the staff function of the same name.
enum LigneRepliee { kAucun = 1, kProfesseurs = 2, kHomonymes = 3, kSansFonction = 4, kSurveillants = 5, kRepliees = 5 };

TEST_F(SelectionDemandeur, TroisEnsemblesCochesEtRendus) {
    struct Cas {
        const char* nom;
        std::vector<uint32_t> aucun; // filter given
        std::function<void(TFicheListeSelection*)> clics;
        std::vector<uint32_t> attenduAucun;
        std::vector<int> professeurs, personnels; // indexes into the fixture's people, below
    };
    const std::vector<uint32_t> profs{albert, bernard};
    const std::vector<uint32_t> agents{durand, moreau, homonyme, sansFonction};
    const std::vector<Cas> cas = {
        {"nothing ticked, validated at once", {}, [](TFicheListeSelection*) {}, {}, {}, {}},
        {"only none", {0}, [](TFicheListeSelection*) {}, {0}, {}, {}},
        {"teachers' header of a folded group", {}, [](TFicheListeSelection* f) { Cliquer(f->ListeSelection, 0, kProfesseurs); }, {}, {0, 1}, {}},
        {"staff function named like the teachers stays staff", {},
         [](TFicheListeSelection* f) { Cliquer(f->ListeSelection, 0, kHomonymes); }, {}, {}, {2}},
        {"staff without function", {}, [](TFicheListeSelection* f) { Cliquer(f->ListeSelection, 0, kSansFonction); }, {}, {}, {3}},
        {"tick all", {}, [](TFicheListeSelection* f) { Cliquer(f->BtnCocher); }, {0}, {0, 1}, {0, 1, 2, 3}},
        {"tick all, untick all, tick none", {},
         [](TFicheListeSelection* f) {
             Cliquer(f->BtnCocher);
             Cliquer(f->BtnDecocher);
             Cliquer(f->ListeSelection, 0, kAucun);
         },
         {0}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplir(filtre.Aucun, c.aucun);
        Remplir(filtre.Professeurs, {archive});
        Remplir(filtre.Personnels, {inspecteur});
        int lignes = 0;
        bool valideOuvert = false;
        const int32_t r = Choisir([&](TFicheListeSelection* f) {
            lignes = f->NombreLignes;
            valideOuvert = f->BtnValider->isEnabled();
            c.clics(f);
            Cliquer(f->BtnValider);
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(lignes, kRepliees) << "groups open folded; the inspectors and the empty function are not there";
        EXPECT_TRUE(valideOuvert);
        std::vector<uint32_t> p, a;
        for (int i : c.professeurs) p.push_back(profs[size_t(i)]);
        for (int i : c.personnels) a.push_back(agents[size_t(i)]);
        std::sort(p.begin(), p.end());
        std::sort(a.begin(), a.end());
        EXPECT_EQ(Valeurs(filtre.Aucun), c.attenduAucun);
        EXPECT_EQ(Valeurs(filtre.Professeurs), p) << "never the archived teacher";
        EXPECT_EQ(Valeurs(filtre.Personnels), a) << "never the inspector";
    }
}

TEST_F(SelectionDemandeur, GroupeDeplieEtEnTeteSuitSesMembres) {
    Remplir(filtre.Personnels, {moreau});
    std::vector<int> lignes;
    std::vector<bool> valider;
    const int32_t r = Choisir([&](TFicheListeSelection* f) {
        // the surveillants' header ticked from MOREAU: unfold it, DURAND then MOREAU below it
        Cliquer(f->ListeSelection, 1, kSurveillants);
        lignes.push_back(f->NombreLignes);
        test::SauverImage(f, "demandeurs-surveillants-deplies-administrateur");
        Cliquer(f->ListeSelection, 0, kSurveillants + 2); // MOREAU off: no row ticked
        valider.push_back(f->BtnValider->isEnabled());
        Cliquer(f->ListeSelection, 0, kSurveillants); // the header ticks both
        valider.push_back(f->BtnValider->isEnabled());
        Cliquer(f->ListeSelection, 0, kSurveillants + 1); // DURAND off, MOREAU keeps the header
        Cliquer(f->ListeSelection, 1, kProfesseurs); // the teachers unfold above
        lignes.push_back(f->NombreLignes);
        Cliquer(f->ListeSelection, 1, kProfesseurs + 2); // BERNARD, by his name
        test::SauverImage(f, "demandeurs-deplies-administrateur");
        Cliquer(f->ListeSelection, 1, kProfesseurs); // folded again, BERNARD stays ticked
        lignes.push_back(f->NombreLignes);
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(lignes, (std::vector<int>{kRepliees + 2, kRepliees + 4, kRepliees + 2}));
    EXPECT_EQ(valider, (std::vector<bool>{false, true}));
    EXPECT_EQ(Valeurs(filtre.Professeurs), std::vector<uint32_t>{bernard});
    EXPECT_EQ(Valeurs(filtre.Personnels), std::vector<uint32_t>{moreau});
    EXPECT_TRUE(Valeurs(filtre.Aucun).empty());
}

TEST_F(SelectionDemandeur, AnnulerNeChangeRien) {
    Remplir(filtre.Aucun, {0});
    Remplir(filtre.Professeurs, {albert});
    Remplir(filtre.Personnels, {durand, inspecteur});
    struct Cas {
        const char* nom;
        std::function<void(TFicheListeSelection*)> fermer;
    };
    const Cas cas[] = {
        {"Annuler", [](TFicheListeSelection* f) { Cliquer(f->BtnAnnuler); }},
        {"Escape", [](TFicheListeSelection* f) { QTest::keyClick(f, Qt::Key_Escape); }},
        {"close box", [](TFicheListeSelection* f) { f->close(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t r = Choisir([&](TFicheListeSelection* f) {
            Cliquer(f->BtnDecocher);
            Cliquer(f->ListeSelection, 0, kHomonymes);
            c.fermer(f);
        });
        EXPECT_EQ(r, 2);
        EXPECT_EQ(Valeurs(filtre.Aucun), std::vector<uint32_t>{0});
        EXPECT_EQ(Valeurs(filtre.Professeurs), std::vector<uint32_t>{albert});
        EXPECT_EQ(Valeurs(filtre.Personnels), (std::vector<uint32_t>{std::min(durand, inspecteur), std::max(durand, inspecteur)}));
    }
}

// ---- The staff chooser -------------------------------------------------------------------------------

class SelectionPersonnel : public SelectionDemandeur {
protected:
    // The function rows: "none", then every function but the inspectors', by name.
    bool Choisir(const std::function<void(TFicheSelectionAgent*)>& script) {
        test::Repondeur<TFicheSelectionAgent> r([&](TFicheSelectionAgent* f) { script(f); });
        return ChoisirFonctionOuAgent(fonction, personne);
    }
    int Ligne(uint32_t f) {
        int ligne = 1;
        int trouvee = 0;
        struct Quete {
            int* Ligne;
            int* Trouvee;
            uint32_t Fonction;
        } q{&ligne, &trouvee, f};
        FonctionsParcourirSaufIPR(
                [](void* d) {
                    auto& q = *static_cast<Quete*>(d);
                    ++*q.Ligne;
                    if (StockageNumeroRecordCourant(UniteFonctions().Table()) == q.Fonction) *q.Trouvee = *q.Ligne;
                    return false;
                },
                &q);
        return f == 0 ? 1 : trouvee;
    }
    uint32_t fonction = 0, personne = 0;
};

TEST_F(SelectionPersonnel, FonctionsEtPersonnesRendues) {
    struct Cas {
        const char* nom;
        uint32_t fonctionDonnee, personneDonnee;
        std::function<void(TFicheSelectionAgent*)> clics;
        uint32_t fonctionRendue, personneRendue;
    };
    const std::vector<Cas> cas = {
        {"the none row", surveillant, durand, [this](TFicheSelectionAgent* f) { Cliquer(f->ListeFonctionAgent, 0, Ligne(0)); }, 0, 0},
        {"a function alone", 0, 0,
         [this](TFicheSelectionAgent* f) { Cliquer(f->ListeFonctionAgent, 0, Ligne(surveillant)); }, surveillant, 0},
        {"a teacher under the teachers' function", 0, 0,
         [this](TFicheSelectionAgent* f) {
             Cliquer(f->ListeFonctionAgent, 0, Ligne(fonctionProfesseur));
             Cliquer(f->ListeAgent, 0, 2);
         },
         fonctionProfesseur, bernard},
        {"a staff member kept as given", surveillant, moreau, [](TFicheSelectionAgent*) {}, surveillant, moreau},
        {"another member of the given function", surveillant, moreau,
         [](TFicheSelectionAgent* f) { Cliquer(f->ListeAgent, 0, 1); }, surveillant, durand},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fonction = c.fonctionDonnee;
        personne = c.personneDonnee;
        EXPECT_TRUE(Choisir([&](TFicheSelectionAgent* f) {
            c.clics(f);
            Cliquer(f->BtnValider);
        }));
        EXPECT_EQ(fonction, c.fonctionRendue);
        EXPECT_EQ(personne, c.personneRendue);
    }
}

TEST_F(SelectionPersonnel, ListesOuvertes) {
    fonction = surveillant;
    personne = moreau;
    struct Vu {
        int fonctions = 0, ligneFonction = 0, ligneAgent = 0, agentsSurveillants = 0, professeurs = 0, accueil = -1;
        bool valider = false, agentsVisiblesAucun = true;
    } vu;
    EXPECT_FALSE(Choisir([&](TFicheSelectionAgent* f) {
        vu.fonctions = f->ListeFonctionAgent->Liste->RowCount();
        vu.ligneFonction = f->ListeFonctionAgent->LigneSelectionnee(1);
        vu.ligneAgent = f->ListeAgent->LigneSelectionnee(1);
        vu.agentsSurveillants = f->ListeAgent->Liste->RowCount();
        vu.valider = f->BtnValider->isEnabled();
        Cliquer(f->ListeFonctionAgent, 0, Ligne(fonctionProfesseur));
        vu.professeurs = f->ListeAgent->Liste->RowCount();
        test::SauverImage(f, "personnel-professeurs-administrateur");
        Cliquer(f->ListeFonctionAgent, 0, Ligne(accueil));
        vu.accueil = int(DessinDe(f->ListeAgent).size());
        Cliquer(f->ListeFonctionAgent, 0, 1);
        vu.agentsVisiblesAucun = f->ListeAgent->isVisible();
        Cliquer(f->ListeFonctionAgent, 0, Ligne(surveillant));
        Cliquer(f->ListeAgent, 0, 1);
        Cliquer(f->BtnAnnuler);
    }));
    EXPECT_EQ(fonction, surveillant) << "cancelled: both values as given";
    EXPECT_EQ(personne, moreau);
    EXPECT_EQ(vu.fonctions, int(FonctionsCompterSaufIPR()) + 1) << "every function but the inspectors', after none";
    EXPECT_EQ(vu.ligneFonction, Ligne(surveillant));
    EXPECT_EQ(vu.ligneAgent, 2) << "MOREAU, second of the surveillants";
    EXPECT_EQ(vu.agentsSurveillants, 2);
    EXPECT_TRUE(vu.valider);
    EXPECT_EQ(vu.professeurs, 2) << "the teachers, the archived one left out";
    EXPECT_EQ(vu.accueil, 0) << "a function without members";
    EXPECT_FALSE(vu.agentsVisiblesAucun);
}

TEST_F(SelectionPersonnel, TextesDesListes) {
    std::vector<std::string> fonctions, professeurs;
    std::string ipr;
    NomFonctionDe(RecupererFonctionIPR(), ipr);
    EXPECT_TRUE(Choisir([&](TFicheSelectionAgent* f) {
        Cliquer(f->ListeFonctionAgent, 0, Ligne(fonctionProfesseur));
        fonctions = DessinDe(f->ListeFonctionAgent);
        professeurs = DessinDe(f->ListeAgent);
        Cliquer(f->ListeAgent, 0, 2);
        Cliquer(f->BtnValider);
    }));
    EXPECT_EQ(personne, bernard) << "a teacher's record under the teachers' function";
    ASSERT_FALSE(fonctions.empty());
    EXPECT_EQ(fonctions.front(), TraduireCle("TvlConstAucun"));
    EXPECT_EQ(std::count(fonctions.begin(), fonctions.end(), ipr), 0);
    EXPECT_EQ(std::count(fonctions.begin(), fonctions.end(), "Veilleur"), 1);
    EXPECT_EQ(professeurs, (std::vector<std::string>{"ALBERT Anne", "M. BERNARD Bruno"})) << "civility, name, first name";
}

TEST_F(SelectionDemandeur, TextesDesLignesDepliees) {
    std::vector<std::string> professeurs, personnels;
    const int32_t r = Choisir([&](TFicheListeSelection* f) {
        Cliquer(f->ListeSelection, 1, kProfesseurs);
        professeurs = DessinDe(f->ListeSelection);
        Cliquer(f->ListeSelection, 1, kProfesseurs);
        for (int ligne : {kSurveillants, kSansFonction, kHomonymes}) Cliquer(f->ListeSelection, 1, ligne);
        personnels = DessinDe(f->ListeSelection);
        Cliquer(f->BtnAnnuler);
    });
    EXPECT_EQ(r, 2);
    const std::string aucun = TraduireCle("TvlConstAucun"), profs = TraduireCle("TvlConstProfesseur"),
                      sans = TraduireCle("TvlConstSansFonction");
    EXPECT_EQ(professeurs, (std::vector<std::string>{aucun, profs, "ALBERT Anne", "BERNARD Bruno", profs, sans, "Veilleur"}))
            << "teachers without civility, the archived one absent";
    EXPECT_EQ(personnels, (std::vector<std::string>{aucun, profs, profs, "PETIT Jean", sans, "RENARD Marc", "Veilleur", "DURAND Paul",
                                                    "MOREAU Luc"}))
            << "staff without civility, the inspector absent";
}

TEST_F(SelectionPersonnel, AncreeDansUnHoteEtRendue) {
    QWidget hote;
    hote.resize(500, 400);
    AfficherPanelSelectionAgent(&hote);
    ASSERT_NE(FicheSelectionAgent, nullptr);
    TFicheSelectionAgent* f = FicheSelectionAgent;
    EXPECT_EQ(f->PanelFondListe->parentWidget(), &hote);
    EXPECT_EQ(f->ListeFonctionAgent->LigneSelectionnee(1), 1) << "the none row chosen";
    EXPECT_FALSE(f->ListeAgent->isVisible());
    hote.show();
    Cliquer(f->ListeFonctionAgent, 0, Ligne(surveillant));
    EXPECT_EQ(DessinDe(f->ListeAgent), (std::vector<std::string>{"DURAND Paul", "MOREAU Luc"})) << "the school's staff by function";
    RetirerPanelSelectionAgent();
    EXPECT_EQ(f->PanelFondListe->parentWidget(), f);
    EXPECT_EQ(FicheSelectionAgent, f) << "kept as an open form until the next use";
    RetirerPanelSelectionAgent(); // not docked: nothing
    EXPECT_EQ(f->PanelFondListe->parentWidget(), f);
}

TEST_F(SelectionPersonnel, EnConsultationLesNomsNeSeChoisissentPas) {
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    std::vector<std::string> noms;
    EXPECT_TRUE(Choisir([&](TFicheSelectionAgent* f) {
        Cliquer(f->ListeFonctionAgent, 0, Ligne(surveillant));
        Cliquer(f->ListeAgent, 0, 2);
        noms = DessinDe(f->ListeAgent);
        test::SauverImage(f, "personnel-veilleurs-consultation-LEC");
        Cliquer(f->BtnValider);
    }));
    EXPECT_EQ(noms, (std::vector<std::string>{"DURAND Paul", "MOREAU Luc"}));
    EXPECT_EQ(fonction, surveillant);
    EXPECT_EQ(personne, 0u) << "a consulting user names a function, no person";
}

} // namespace
