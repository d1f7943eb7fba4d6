// The composition of the web spaces read from and written to the options tree: the columns and rows
// the screens get, the rights that make a teachers' cell reachable, the changes written back, and
// the refusal of changes that would leave a column without a published tab (a stale station's).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

using namespace tvl;

namespace {

// Web bytes of a profile: 0 the teachers' space, 8 consult marks, 28 enter absences, 39 enter the
// notebook, 41 enter the general appraisals.
struct DroitsProfilCompo {
    bool Espace = true, Notes = false, Absences = false, Cahier = false, Appreciations = false;
};

class CompositionEspacesWeb : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        OptionsPublicationDefinirTable();
        AutorisationsProfDefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }
    static uint32_t CreerProfil(const std::string& nom, DroitsProfilCompo d) {
        uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
        web[0] = d.Espace;
        web[8] = d.Notes;
        web[28] = d.Absences;
        web[39] = d.Cahier;
        web[41] = d.Appreciations;
        EXPECT_TRUE(CreerAutorisationProfesseur(nom, horsLigne, enseignant, web));
        return AutorisationProfCourante().Ident;
    }
    static const LigneCompositionWeb* Ligne(const CompositionWeb& c, uint32_t onglet) {
        auto l = std::find_if(c.Lignes.begin(), c.Lignes.end(), [&](const LigneCompositionWeb& x) { return x.Onglet == onglet; });
        return l == c.Lignes.end() ? nullptr : &*l;
    }
    static uint32_t OngletDansEspace(uint32_t espace, uint32_t onglet) {
        return OptionsPublicationChercherDescendant(OptionsPublicationNoeud(0, "Espace", espace), "Onglet", onglet);
    }
};

// The establishment: one column per space 2 to 5, the rows of the parents' walk with their depth,
// labels, settings flag, locked cells and published flags as the default pass leaves them.
TEST_F(CompositionEspacesWeb, EtablissementColonnesEtLignes) {
    OptionsPublicationDeclarerDefauts();
    const CompositionWeb c = DonnerCompositionEtablissement();
    EXPECT_TRUE(c.Modification);
    ASSERT_EQ(c.Colonnes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(c.Colonnes[i].Cle, i + 2);
    EXPECT_EQ(NombreEspacesComposables(), 4u);
    for (uint32_t e : {0u, 1u, 6u, 200u}) EXPECT_FALSE(EspaceComposable(e)) << e;

    // the parents' walk: top-level 2, 3, 5, 6 each followed by its sub-tabs
    ASSERT_FALSE(c.Lignes.empty());
    EXPECT_TRUE(c.Lignes.front().Premier);
    EXPECT_EQ(c.Lignes.front().Onglet, 2u);
    EXPECT_EQ(c.Lignes[1].Onglet, 8u);
    EXPECT_FALSE(c.Lignes[1].Premier);
    for (const LigneCompositionWeb& l : c.Lignes) {
        EXPECT_EQ(l.Publie.size(), 4u);
        EXPECT_FALSE(l.Libelle.empty()) << l.Onglet;
    }
    const LigneCompositionWeb* bulletin = Ligne(c, Onglet_Bulletin);
    ASSERT_TRUE(bulletin);
    EXPECT_TRUE(bulletin->AvecParametres);
    EXPECT_EQ(bulletin->CouleurSelectionFond.size(), 7u);
    EXPECT_EQ(bulletin->CouleurSelectionFond[0], '#');
    // parents: not published by default; pupils: published
    EXPECT_FALSE(bulletin->Publie[0]);
    EXPECT_TRUE(bulletin->Publie[1]);
    // the gadgets tab is locked for the parents only
    const LigneCompositionWeb* gadgets = Ligne(c, Onglet_CompteGadget);
    ASSERT_TRUE(gadgets);
    EXPECT_FALSE(gadgets->Modifiable[0]);
    EXPECT_TRUE(gadgets->Modifiable[1]);
    // a tab the companies' space lacks stays unchangeable and unpublished there
    const LigneCompositionWeb* actualites = Ligne(c, Onglet_Actualites);
    ASSERT_TRUE(actualites);
    EXPECT_FALSE(actualites->Modifiable[2]);
    EXPECT_FALSE(actualites->Publie[2]);
}

// A tab marked not configurable gives no row, its sub-tabs still do.
TEST_F(CompositionEspacesWeb, OngletNonConfigurable) {
    OptionsPublicationDeclarerDefauts();
    const uint32_t notes = OngletDansEspace(kEspaceParents, Onglet_General_Notes);
    ASSERT_NE(notes, 0u);
    ASSERT_TRUE(OptionsPublicationCreer(notes, "NonConfigurable", 0, true, 0, "true", web::kGenreBooleen));
    const CompositionWeb c = DonnerCompositionEtablissement();
    EXPECT_EQ(Ligne(c, Onglet_General_Notes), nullptr);
    EXPECT_NE(Ligne(c, Onglet_Releve), nullptr);
    EXPECT_NE(Ligne(c, Onglet_Bulletin), nullptr);
}

// The menu bar's colour: the space's background where its tab bar declares none (the default
// options), the bar's own colour once it holds one. The establishment takes the parents' space, whose
// tabs the preview shows, not another column's.
TEST_F(CompositionEspacesWeb, CouleurDeLaBarreDeMenu) {
    CreerProfil("Profil", {});
    OptionsPublicationDeclarerDefauts();
    struct Cas {
        uint32_t Espace;
        const char* Fond;
    };
    const Cas cas[] = {{kEspaceProfesseurs, "#FDDBBA"}, {kEspaceParents, "#CCCCFF"}};
    for (const Cas& k : cas) {
        ASSERT_FALSE(OptionsPublicationExiste(OngletEspace(k.Espace, 0), "CouleurFond", 0)) << k.Espace;
        const CompositionWeb c = k.Espace == kEspaceProfesseurs ? DonnerCompositionProfesseurs() : DonnerCompositionEtablissement();
        EXPECT_EQ(c.CouleurBarre, k.Fond) << k.Espace;
    }
    // another column's bar colour leaves the preview's alone
    ASSERT_TRUE(OptionsPublicationCreer(OngletEspace(kEspaceAcademies, 0), "CouleurFond", 0, true, 0, "#654321", web::kGenreCouleur));
    EXPECT_EQ(DonnerCompositionEtablissement().CouleurBarre, "#CCCCFF");
    for (const Cas& k : cas) {
        ASSERT_TRUE(OptionsPublicationCreer(OngletEspace(k.Espace, 0), "CouleurFond", 0, true, 0, "#123456", web::kGenreCouleur)) << k.Espace;
        const CompositionWeb c = k.Espace == kEspaceProfesseurs ? DonnerCompositionProfesseurs() : DonnerCompositionEtablissement();
        EXPECT_EQ(c.CouleurBarre, "#123456") << k.Espace;
    }
}

// Without teachers' profiles the teachers' composition has no column and no row.
TEST_F(CompositionEspacesWeb, ProfesseursSansProfil) {
    OptionsPublicationDeclarerDefauts();
    const CompositionWeb c = DonnerCompositionProfesseurs();
    EXPECT_TRUE(c.Colonnes.empty());
    EXPECT_TRUE(c.Lignes.empty());
    EXPECT_EQ(NombreProfilsProfesseurs(), 0u);
}

// Which teachers' cells a profile reaches, by its web rights: a table of profiles and tabs.
TEST_F(CompositionEspacesWeb, ProfesseursDroitsParOnglet) {
    // names chosen so that the name order differs from the creation order
    const uint32_t tout = CreerProfil("Direction", {true, true, true, true, true});
    const uint32_t rien = CreerProfil("Autres", {true, false, false, false, false});
    const uint32_t horsEspace = CreerProfil("Benevoles", {false, true, true, true, true});
    OptionsPublicationDeclarerDefauts();
    const CompositionWeb c = DonnerCompositionProfesseurs();
    ASSERT_EQ(c.Colonnes.size(), 3u);
    EXPECT_EQ(c.Colonnes[0].Cle, rien);
    EXPECT_EQ(c.Colonnes[0].Nom, "Autres");
    EXPECT_EQ(c.Colonnes[1].Cle, horsEspace);
    EXPECT_EQ(c.Colonnes[2].Cle, tout);
    struct Cas {
        uint32_t Onglet;
        bool Autres, Direction;
    };
    const Cas cas[] = {
        {Onglet_Releve, false, true},
        {Onglet_Bulletin, false, true},
        {Onglet_Saisie_AppreciationsGenerales, false, true},
        {Onglet_Saisie_CahierDeTextes, false, true},
        {Onglet_Saisie_Absences, false, true},
        {Onglet_Saisie_Notes_Classe, true, true},
        {Onglet_Agenda, true, true},
        {Onglet_General_Notes, true, true},
    };
    for (const Cas& k : cas) {
        const LigneCompositionWeb* l = Ligne(c, k.Onglet);
        ASSERT_TRUE(l) << k.Onglet;
        EXPECT_EQ(bool(l->Modifiable[0]), k.Autres) << k.Onglet;
        EXPECT_EQ(bool(l->Publie[0]), k.Autres) << k.Onglet;
        EXPECT_EQ(bool(l->Modifiable[2]), k.Direction) << k.Onglet;
        // without the web space nothing is reachable nor published, whatever NonPublie holds
        EXPECT_FALSE(l->Modifiable[1]) << k.Onglet;
        EXPECT_FALSE(l->Publie[1]) << k.Onglet;
        EXPECT_EQ(OngletAutoriseParProfil(rien, k.Onglet), k.Autres) << k.Onglet;
    }
    // the options tab never appears in the menu and is unpublished for every profile
    const LigneCompositionWeb* options = Ligne(c, Onglet_General_Options_Generales);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->JamaisPublie);
    EXPECT_FALSE(options->Publie[2]);
    EXPECT_EQ(NombreProfilsProfesseurs(), 3u);
}

// A profile name holding the separators of a delimited text comes through whole.
TEST_F(CompositionEspacesWeb, NomDeProfilAvecSeparateurs) {
    const uint32_t p = CreerProfil("A/B\xA7" "C", {});
    OptionsPublicationDeclarerDefauts();
    const CompositionWeb c = DonnerCompositionProfesseurs();
    ASSERT_EQ(c.Colonnes.size(), 1u);
    EXPECT_EQ(c.Colonnes[0].Cle, p);
    EXPECT_EQ(c.Colonnes[0].Nom, "A/B\xA7" "C");
    EXPECT_EQ(NomCourtProfilWeb(c.Colonnes[0].Nom), "A/.C");
}

// Changes written back: a space's published flag, a profile's NonPublie; unknown tabs and spaces
// are ignored.
TEST_F(CompositionEspacesWeb, ModificationsEcritesDansLArbre) {
    const uint32_t p = CreerProfil("Profil", {true, true, false, false, false});
    OptionsPublicationDeclarerDefauts();
    const uint32_t bulletinEleves = OngletDansEspace(kEspaceEleves, Onglet_Bulletin);
    ASSERT_TRUE(OptionsPublicationLirePublie(bulletinEleves, {}, 0));
    EXPECT_TRUE(AppliquerModificationsEtablissement({{kEspaceEleves, Onglet_Bulletin, false}, {kEspaceEleves, 99, false},
                                                     {kEspaceProfesseurs, Onglet_Bulletin, false}}));
    EXPECT_FALSE(OptionsPublicationLirePublie(bulletinEleves, {}, 0));
    // the teachers' space is not the establishment's to change
    EXPECT_TRUE(OptionsPublicationLirePublie(OngletDansEspace(kEspaceProfesseurs, Onglet_Bulletin), {}, 0));

    const uint32_t bulletinProfs = OngletDansEspace(kEspaceProfesseurs, Onglet_Bulletin);
    ASSERT_TRUE(EcrireBooleenOption(true, bulletinProfs, "NonPublie", p));
    EXPECT_TRUE(AppliquerModificationsProfesseurs({{p, Onglet_Bulletin, true}, {p + 100, Onglet_Bulletin, true}}));
    EXPECT_FALSE(LireBooleenOption(bulletinProfs, "NonPublie", p));
    EXPECT_FALSE(OptionsPublicationExiste(bulletinProfs, "NonPublie", p + 100));
    EXPECT_TRUE(DonnerCompositionProfesseurs().Lignes.size() > 0);
    EXPECT_TRUE(Ligne(DonnerCompositionProfesseurs(), Onglet_Bulletin)->Publie[0]);
}

// Changes checked against the tree as it is now: one that would take a column's last published
// top-level tab or sub-tab away writes nothing, one that leaves another published is written.
TEST_F(CompositionEspacesWeb, DernierOngletPublieRefuse) {
    OptionsPublicationDeclarerDefauts();
    // the education authority: top-level 5 (sub-tab 16) and 6 (sub-tab 21), all published
    const uint32_t vieScolaire = OngletDansEspace(kEspaceAcademies, Onglet_General_VieScolaire);
    const uint32_t compte = OngletDansEspace(kEspaceAcademies, Onglet_General_Compte);
    const uint32_t edt = OngletDansEspace(kEspaceAcademies, Onglet_EmploiDuTemps);
    const uint32_t votreCompte = OngletDansEspace(kEspaceAcademies, Onglet_Compte);
    // another station took tab 6 and its sub-tab away
    EXPECT_TRUE(AppliquerModificationsEtablissement({{kEspaceAcademies, Onglet_General_Compte, false},
                                                     {kEspaceAcademies, Onglet_Compte, false}}));
    // this one, not refreshed, unpublishes tab 5 as if tab 6 were still there: refused, nothing written
    EXPECT_FALSE(AppliquerModificationsEtablissement({{kEspaceAcademies, Onglet_General_VieScolaire, false},
                                                      {kEspaceAcademies, Onglet_EmploiDuTemps, false}}));
    EXPECT_TRUE(OptionsPublicationLirePublie(vieScolaire, {}, 0));
    EXPECT_TRUE(OptionsPublicationLirePublie(edt, {}, 0));
    // publishing again merges with the other station's change
    EXPECT_TRUE(AppliquerModificationsEtablissement({{kEspaceAcademies, Onglet_Compte, true},
                                                     {kEspaceAcademies, Onglet_General_Compte, true}}));
    EXPECT_TRUE(OptionsPublicationLirePublie(compte, {}, 0));
    EXPECT_TRUE(OptionsPublicationLirePublie(votreCompte, {}, 0));
    EXPECT_TRUE(OptionsPublicationLirePublie(vieScolaire, {}, 0));
}

// The sub-tabs' side of the check: a stale station's click on a column's last published sub-tab
// writes nothing; a top-level tab unpublished with its sub-tabs, where another published top-level
// tab holds none, is written, as the screen allows it.
TEST_F(CompositionEspacesWeb, DernierSousOngletPublie) {
    OptionsPublicationDeclarerDefauts();
    // the parents: top-level 2 and its published sub-tabs 8 to 11, the other groups unpublished
    const uint32_t actualites = OngletDansEspace(kEspaceParents, Onglet_Actualites);
    ASSERT_TRUE(OptionsPublicationLirePublie(actualites, {}, 0));
    // another station left the news alone among the sub-tabs
    EXPECT_TRUE(AppliquerModificationsEtablissement({{kEspaceParents, 9, false}, {kEspaceParents, 10, false}, {kEspaceParents, 11, false}}));
    // this one, not refreshed, unticks the news as one sub-tab among others: refused
    EXPECT_FALSE(AppliquerModificationsEtablissement({{kEspaceParents, Onglet_Actualites, false}}));
    EXPECT_TRUE(OptionsPublicationLirePublie(actualites, {}, 0));

    // top-level 6 published with none of its sub-tabs (as two stations may leave it)
    const uint32_t compte = OngletDansEspace(kEspaceParents, Onglet_General_Compte);
    ASSERT_TRUE(OptionsPublicationEcrirePublie(true, compte, {}, 0, true));
    const uint32_t vie = OngletDansEspace(kEspaceParents, Onglet_General_VieEtablissement);
    EXPECT_TRUE(AppliquerModificationsEtablissement({{kEspaceParents, Onglet_General_VieEtablissement, false},
                                                     {kEspaceParents, Onglet_Actualites, false}}));
    EXPECT_FALSE(OptionsPublicationLirePublie(vie, {}, 0));
    EXPECT_FALSE(OptionsPublicationLirePublie(actualites, {}, 0));
    EXPECT_TRUE(OptionsPublicationLirePublie(compte, {}, 0));
}

TEST_F(CompositionEspacesWeb, NomsCourtsDesProfils) {
    struct Cas {
        std::string Nom, Court;
    };
    const Cas cas[] = {
        {"", ""}, {"A", "A"}, {"CPE", "CPE"}, {"Prof", "Pr.f"}, {"Direction", "Di.n"}, {"Vie scolaire ", "Vi. "},
    };
    for (const Cas& k : cas) EXPECT_EQ(NomCourtProfilWeb(k.Nom), k.Court) << k.Nom;
}

} // namespace
