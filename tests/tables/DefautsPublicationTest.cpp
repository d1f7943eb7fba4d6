// The default publication options: the declaration pass over a new base builds the whole tree
// (catalogue, spaces, words), a second pass changes nothing, what users set survives a pass, the
// teachers' profiles get their flags, the menus' days follow the base's open days, and the options
// of a version 7 base are copied into the tree and then purged.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

using namespace tvl;

namespace {

// A step of a path from the roots: name and index.
struct PasDP {
    const char* Nom;
    uint32_t Indice;
};

class DefautsPublicationOptions : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        OptionsPublicationDefinirTable();
        AutorisationsProfDefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }

    // The kind-0 node at the end of the path, 0 when a step is missing.
    static uint32_t Noeud(const std::vector<PasDP>& chemin) {
        uint32_t n = 0;
        for (const PasDP& p : chemin) {
            n = OptionsPublicationNoeud(n, p.Nom, p.Indice);
            if (n == 0) return 0;
        }
        return n;
    }
    // Every node as (parent, name, index) with its kind, value and flags, for comparing two trees.
    static std::map<std::tuple<uint32_t, std::string, uint32_t>, std::string> Arbre() {
        std::map<std::tuple<uint32_t, std::string, uint32_t>, std::string> a;
        OptionsPublicationParcourir([&] {
            const OptionPublication& r = OptionPublicationCourante();
            a[{r.Pere, r.Nom.Texte(), r.Indice}] =
                std::to_string(r.Ident) + "/" + std::to_string(r.Genre) + "/" + r.Valeur.Texte() + "/" + r.ValeurDefaut.Texte() +
                "/" + std::to_string(r.ValeurModifiee) + std::to_string(r.Rang) + std::to_string(r.RangModifie) +
                std::to_string(r.Publie) + std::to_string(r.PublieModifie);
            return false;
        });
        return a;
    }
    static uint32_t CreerProfil(const std::string& nom) {
        uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
        EXPECT_TRUE(CreerAutorisationProfesseur(nom, horsLigne, enseignant, web));
        return AutorisationProfCourante().Ident;
    }
};

// A new base: the pass builds the catalogue, the five spaces with their layout and colours, and the
// words; a few witnesses of each part, their exceptions among them.
TEST_F(DefautsPublicationOptions, BaseNeuveArbreEntier) {
    ASSERT_EQ(OptionsPublicationCompter(), 0u);
    OptionsPublicationDeclarerDefauts();
    struct Temoin {
        std::vector<PasDP> Pere;
        const char* Nom;
        uint32_t Indice;
        uint8_t Genre;
        std::string Valeur;
        bool Publie;
    };
    const Temoin temoins[] = {
        // the catalogue
        {{{"Onglets", 0}, {"Onglet", 17}}, "TailleDocument", 0, web::kGenreEntier, "1000", false},
        {{{"Onglets", 0}, {"Onglet", 17}}, "PublierUrl", 0, web::kGenreBooleen, "true", false},
        {{{"Onglets", 0}, {"Onglet", 8}}, "Bandeau", 0, web::kGenreCle, "EcnPrincipalServeurHttpBandeauActualites", true},
        {{{"Onglets", 0}, {"Onglet", 8}}, "MessageAucuneActualite", 0, web::kGenreChaine,
         TraduireCle("TvlPublicationSurInternetPageActualiteAucuneActualiteSelectionnee"), true},
        {{{"Onglets", 0}, {"Onglet", 8}, {"Police", 0}}, "Style", 0, web::kGenreStyle, "fsBoldfsUnderline", true},
        {{{"Onglets", 0}, {"Onglet", 8}, {"Police", 2}}, "Alignement", 0, web::kGenreAlignement, "taRightJustify", true},
        {{{"Onglets", 0}, {"Onglet", 8}, {"Police", 3}}, "Couleur", 0, web::kGenreCouleur, "#0000FF", true},
        {{{"Onglets", 0}, {"Onglet", 8}, {"Police", 4}}, "Nom", 0, web::kGenreChaine, "arial", true},
        {{{"Onglets", 0}, {"Onglet", 10}}, "AvecRepas", 1, web::kGenreBooleen, "false", true},
        {{{"Onglets", 0}, {"Onglet", 15}}, "LibelleBouton", 0, web::kGenreChaine, "Information", true},
        {{{"Onglets", 0}, {"Onglet", 18}}, "AfficherNonRemplace", 1, web::kGenreBooleen, "true", false},
        {{{"Onglets", 0}, {"Onglet", 19}}, "TitreHeuresManquees", 0, web::kGenreCle, "", true},
        {{{"Onglets", 0}, {"Onglet", 28}}, "Bandeau", 0, web::kGenreCle, "TvlPublicationSurInternetPageCahierDeTextes", true},
        // a space's colours and bar
        {{{"Espace", 2}}, "Couleur_Fond", 0, web::kGenreCouleur, "#CCCCFF", true},
        {{{"Espace", 5}}, "Nom", 0, web::kGenreCle, "TvlPublicationSurInternetEspaceAcademies", true},
        {{{"Espace", 4}, {"Onglet", 0}}, "Largeur", 0, web::kGenreEntier, "160", true},
        {{{"Espace", 4}, {"Onglet", 0}}, "Alignement", 0, web::kGenreAlignement, "taRightJustify", true},
        // first-level layout: the selection in the space's text colour, the active tab in its middle one
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 3}}, "CouleurSelection_Fond", 0, web::kGenreCouleur, "#631E03", true},
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 3}}, "CouleurActif_Fond", 0, web::kGenreCouleur, "#EFD2B7", true},
        {{{"Espace", 3}, {"Onglet", 0}, {"Onglet", 6}}, "AccesAvantIdentification", 0, web::kGenreEntier, "2", true},
        // second level: the selection in the space's background, the active tab white on its text colour
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 3}, {"Onglet", 23}}, "CouleurSelection_Fond", 0, web::kGenreCouleur, "#FDDBBA", true},
        {{{"Espace", 3}, {"Onglet", 0}, {"Onglet", 3}, {"Onglet", 12}}, "CouleurActif_Fond", 0, web::kGenreCouleur, "#1F5310", true},
        {{{"Espace", 3}, {"Onglet", 0}, {"Onglet", 3}, {"Onglet", 12}}, "CouleurActif_Texte", 0, web::kGenreCouleur, "#FFFFFF", true},
        // the exceptions
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 32}}, "OngletJamaisPublie", 0, web::kGenreBooleen, "true", true},
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 32}, {"Onglet", 33}}, "AvecParametres", 0, web::kGenreBooleen, "true", false},
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 32}, {"Onglet", 33}}, "PortTCP", 0, web::kGenreChaine, "", true},
        {{{"Espace", 3}, {"Onglet", 0}, {"Onglet", 3}, {"Onglet", 13}}, "AvecParametres", 0, web::kGenreBooleen, "true", true},
        {{{"Espace", 2}, {"Onglet", 0}, {"Onglet", 2}, {"Onglet", 8}}, "AvecParametres", 0, web::kGenreBooleen, "true", false},
        {{{"Espace", 2}, {"Onglet", 0}, {"Onglet", 6}, {"Onglet", 35}}, "NonEditable", 0, web::kGenreBooleen, "true", false},
        {{{"Espace", 5}, {"Onglet", 0}, {"Onglet", 5}, {"Onglet", 16}}, "AvecParametres", 0, web::kGenreBooleen, "true", false},
        // the words
        {{{"Traduction", 0}}, "MoisCourt", 2, web::kGenreCle, "TvlConstMars", true},
        {{{"Traduction", 0}}, "MoisCourt", 8, web::kGenreCle, "TvlConstSept.", true},
        {{{"Traduction", 0}}, "Message", 9, web::kGenreCle, "TvlPublicationSurInternetMessagePasDeNotes", true},
        {{{"Traduction", 0}}, "TraitementEnCours", 0, web::kGenreCle, "TvlConstTraitementEnCours", true},
        {{{"Traduction", 0}}, "MsgAlerteSurLImpression", 0, web::kGenreCle, "TvlPublicationSurInternetMsgAlerteSurLImpression", true},
        {{{"Traduction", 0}}, "FormatImpression", 2, web::kGenreCle, "TvlPublicationSurInternetImpressionPetitFormat", true},
    };
    for (const Temoin& t : temoins) {
        const uint32_t pere = Noeud(t.Pere);
        SCOPED_TRACE(std::string(t.Nom) + " " + std::to_string(t.Indice) + " under " + std::to_string(pere));
        ASSERT_NE(pere, 0u);
        EXPECT_EQ(OptionsPublicationLireTexte(t.Genre, pere, t.Nom, t.Indice), t.Valeur);
        ASSERT_TRUE(OptionsPublicationExiste(pere, t.Nom, t.Indice));
        EXPECT_EQ(OptionPublicationCourante().Genre, t.Genre);
        EXPECT_EQ(OptionPublicationCourante().Publie != 0, t.Publie);
        EXPECT_EQ(OptionPublicationCourante().ValeurDefaut.Texte(), t.Valeur);
    }
    // tabs: published flag and rank as the space lists them
    struct OngletTemoin {
        std::vector<PasDP> Chemin;
        bool Publie;
        int32_t Rang;
    };
    const OngletTemoin onglets[] = {
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 32}}, false, 6},
        {{{"Espace", 1}, {"Onglet", 0}, {"Onglet", 5}, {"Onglet", 29}}, true, 1},
        {{{"Espace", 2}, {"Onglet", 0}, {"Onglet", 3}}, false, 2},
        {{{"Espace", 2}, {"Onglet", 0}, {"Onglet", 6}, {"Onglet", 22}}, false, 0},
        {{{"Espace", 3}, {"Onglet", 0}, {"Onglet", 2}}, false, 3},
        {{{"Espace", 3}, {"Onglet", 0}, {"Onglet", 3}, {"Onglet", 34}}, false, 2},
        {{{"Espace", 4}, {"Onglet", 0}, {"Onglet", 5}, {"Onglet", 19}}, false, 3},
        {{{"Espace", 5}, {"Onglet", 0}, {"Onglet", 6}}, true, 2},
    };
    for (const OngletTemoin& o : onglets) {
        const uint32_t n = Noeud(o.Chemin);
        ASSERT_NE(n, 0u);
        ASSERT_TRUE(OptionsPublicationTrouverParIdent(n));
        EXPECT_EQ(OptionPublicationCourante().Publie != 0, o.Publie) << n;
        EXPECT_EQ(OptionPublicationCourante().Rang, o.Rang) << n;
    }
    // the tabs each space offers, and no other
    EXPECT_EQ(NombreOngletsPublies(OngletEspace(kEspaceParents, 0)), 5u) << "tab 2 and its four sub-tabs";
    EXPECT_EQ(OngletEspace(kEspaceAcademies, Onglet_Menus), 0u);
    EXPECT_EQ(Noeud({{"Onglets", 0}, {"Onglet", 7}}), 0u) << "kinds 0, 1 and 7 have no catalogue node";
    EXPECT_EQ(Noeud({{"Espace", 0}}) != 0, true);
    // every meal of every day for lunch only
    EXPECT_TRUE(RepasPublie(0, 0));
    EXPECT_FALSE(RepasPublie(1, 0));
}

// A second pass creates, changes and deletes nothing: no journal entry, the same tree; the bracket
// is opened under the pass's command.
TEST_F(DefautsPublicationOptions, SecondePasseNeChangeRien) {
    CreerProfil("Profil A");
    OptionsPublicationDeclarerDefauts();
    const auto premier = Arbre();
    ASSERT_GT(premier.size(), 500u);
    essai::Journal journal;
    OptionsPublicationDeclarerDefauts();
    EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
    EXPECT_EQ(Arbre(), premier);
}

// What users set stays: the pupils' report-card tab unpublished, a news font resized, the menus'
// days changed. A node that no declaration names goes; one of another kind is replaced by the next
// pass.
TEST_F(DefautsPublicationOptions, ChoixDesUtilisateursGardes) {
    OptionsPublicationDeclarerDefauts();
    ASSERT_TRUE(OngletEspacePublie(kEspaceEleves, Onglet_Bulletin));
    ASSERT_TRUE(PublierOngletEspace(false, kEspaceEleves, Onglet_Bulletin));
    const uint32_t police = PoliceActualites(1);
    ASSERT_TRUE(EcrireEntierOption(12, police, "Taille", 0));
    // a tab a later catalogue dropped, and an option stored with another kind
    const uint32_t barre = OngletEspace(kEspaceEleves, 0);
    ASSERT_TRUE(OptionsPublicationCreer(barre, "Onglet", 99, true, 9, "", web::kGenreNoeud));
    const uint32_t cahier = OngletCatalogue(Onglet_CahierDeTexte);
    ASSERT_TRUE(OptionsPublicationExiste(cahier, "TailleDocument", 0));
    OptionsPublicationSupprimer();
    ASSERT_TRUE(OptionsPublicationCreer(cahier, "TailleDocument", 0, false, 0, "grand", web::kGenreChaine));

    OptionsPublicationDeclarerDefauts();
    EXPECT_FALSE(OngletEspacePublie(kEspaceEleves, Onglet_Bulletin));
    EXPECT_TRUE(OngletEspacePublie(kEspaceEleves, Onglet_Releve));
    EXPECT_EQ(LireEntierOption(police, "Taille", 0), 12);
    EXPECT_FALSE(OptionsPublicationExiste(barre, "Onglet", 99)) << "purged";
    EXPECT_FALSE(OptionsPublicationExiste(cahier, "TailleDocument", 0)) << "of another kind: purged";
    OptionsPublicationDeclarerDefauts();
    EXPECT_EQ(LireEntierOption(cahier, "TailleDocument", 0), 1000) << "made again with its kind";
    EXPECT_FALSE(OngletEspacePublie(kEspaceEleves, Onglet_Bulletin));
}

// Every tab of the teachers' space carries one flag per teacher profile, true only under the general
// options and the client download; a profile made after the pass gets its flags at once, and the
// next full pass finds them as it would have made them.
TEST_F(DefautsPublicationOptions, NonPublieParProfil) {
    const uint32_t avant = CreerProfil("Existant");
    OptionsPublicationDeclarerDefauts();
    const uint32_t nouveau = CreerProfil("Nouveau");
    DeclarerNonPublieProfilCourant();
    const uint32_t barre = OngletEspace(kEspaceProfesseurs, 0);
    const struct {
        std::vector<PasDP> Chemin;
        bool Valeur;
    } cas[] = {
        {{{"Onglet", 3}}, false},
        {{{"Onglet", 3}, {"Onglet", 31}}, false},
        {{{"Onglet", 6}, {"Onglet", 21}}, false},
        {{{"Onglet", 32}}, true},
        {{{"Onglet", 32}, {"Onglet", 33}}, true},
    };
    for (const auto& c : cas) {
        uint32_t n = barre;
        for (const PasDP& p : c.Chemin) n = OptionsPublicationNoeud(n, p.Nom, p.Indice);
        ASSERT_NE(n, 0u);
        for (uint32_t profil : {avant, nouveau}) {
            ASSERT_TRUE(OptionsPublicationExiste(n, "NonPublie", profil)) << n << " " << profil;
            EXPECT_EQ(OptionPublicationCourante().Genre, web::kGenreBooleen);
            EXPECT_EQ(OptionPublicationCourante().Publie, 0);
            EXPECT_EQ(LireBooleenOption(n, "NonPublie", profil), c.Valeur) << n;
        }
    }
    EXPECT_FALSE(OptionsPublicationExiste(OngletEspace(kEspaceParents, Onglet_General_Notes), "NonPublie", avant));
    const auto apres = Arbre();
    essai::Journal journal;
    OptionsPublicationDeclarerDefauts();
    EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    EXPECT_EQ(Arbre(), apres);
}

// The menus' days follow the base's open days from pass to pass, until a user sets them.
TEST_F(DefautsPublicationOptions, JoursActifSuiventLesJoursOuvres) {
    const uint32_t menus = [] {
        essai::JoursOuvresGrille semaine({1, 1, 1, 1, 1, 0, 0});
        OptionsPublicationDeclarerDefauts();
        return OngletCatalogue(Onglet_Menus);
    }();
    ASSERT_NE(menus, 0u);
    EXPECT_EQ(OptionsPublicationLireTexte(web::kGenreJours, menus, "JoursActif", 0), "11111" + std::string(47, '0'));
    EXPECT_TRUE(RepasPublie(0, 1));
    EXPECT_FALSE(RepasPublie(0, 6)) << "Saturday closed";
    {
        essai::JoursOuvresGrille samedi({1, 1, 0, 1, 1, 1, 0});
        OptionsPublicationDeclarerDefauts();
    }
    EXPECT_EQ(OptionsPublicationLireTexte(web::kGenreJours, menus, "JoursActif", 0), "110111" + std::string(46, '0'));
    EXPECT_EQ(OptionsPublicationLireTexte(web::kGenreJours, menus, "JoursActif", 1), "110111" + std::string(46, '0'));
    ASSERT_TRUE(EcrireJoursOption(web::MembreJoursWeb(1) | web::MembreJoursWeb(7), menus, "JoursActif", 0));
    {
        essai::JoursOuvresGrille semaine({1, 1, 1, 1, 1, 0, 0});
        OptionsPublicationDeclarerDefauts();
    }
    EXPECT_EQ(OptionsPublicationLireTexte(web::kGenreJours, menus, "JoursActif", 0), "1000001" + std::string(45, '0'));
    EXPECT_EQ(OptionsPublicationLireTexte(web::kGenreJours, menus, "JoursActif", 1), "11111" + std::string(47, '0'));
}

// A version 7 base's flat options: copied into the tree as the user's settings (an absent one reads
// false), then purged; a later pass over the same base copies nothing again. A version 7 base
// without them keeps the catalogue's values.
TEST_F(DefautsPublicationOptions, OptionsVersion7CopieesPuisPurgees) {
    essai::GardeCrochet<VersionFichier> version{VersionFichierLu};
    VersionFichierLu = VersionFichier{7, 5, 0, 0};
    const struct {
        const char* Nom;
        uint8_t Genre;
        const char* Valeur;
    } anciens[] = {
        {"O_Notes", web::kGenreBooleen, "true"},         {"SO_Bulletins", web::kGenreBooleen, "true"},
        {"SO_Releves", web::kGenreBooleen, "false"},     {"O_VieScolaire", web::kGenreBooleen, "true"},
        {"SO_AbsencesEtRetards", web::kGenreBooleen, "1"}, {"AR_PublierRetards", web::kGenreBooleen, "false"},
        {"AR_PublierAbsences", web::kGenreBooleen, "true"}, {"Orientations_LibelleBouton", web::kGenreChaine, "Vos voeux"},
    };
    for (const auto& a : anciens) ASSERT_TRUE(OptionsPublicationCreer(0, a.Nom, 0, false, 0, a.Valeur, a.Genre)) << a.Nom;
    OptionsPublicationDeclarerDefauts();
    // a copy that differs from the catalogue's flag is the user's; an equal one leaves it the default
    const struct {
        uint32_t Genre;
        bool Publie, Change;
    } onglets[] = {
        {Onglet_General_Notes, true, true}, {Onglet_Bulletin, true, true}, {Onglet_Releve, false, false},
        {Onglet_General_VieScolaire, true, true}, {Onglet_Absences, true, true}, {Onglet_EmploiDuTemps, false, false},
        // absent in the old base: read false
        {Onglet_General_VieEtablissement, false, true}, {Onglet_Actualites, false, true}, {Onglet_Compte, false, false},
    };
    for (const auto& o : onglets) {
        const uint32_t n = OngletEspace(kEspaceParents, o.Genre);
        ASSERT_TRUE(OptionsPublicationTrouverParIdent(n));
        EXPECT_EQ(OptionPublicationCourante().Publie != 0, o.Publie) << o.Genre;
        EXPECT_EQ(OptionPublicationCourante().PublieModifie != 0, o.Change) << o.Genre;
    }
    const uint32_t absences = OngletCatalogue(Onglet_Absences);
    EXPECT_FALSE(LireBooleenOption(absences, "PublierRetards", 0));
    EXPECT_TRUE(LireBooleenOption(absences, "PublierAbsences", 0));
    EXPECT_FALSE(LireBooleenOption(absences, "PublierExclusions", 0)) << "absent: false";
    EXPECT_TRUE(LireBooleenOption(absences, "PublierHeuresManquees", 0)) << "not an old option";
    EXPECT_EQ(LireChaineOption(OngletCatalogue(Onglet_Saisie_Orientation), "LibelleBouton", 0), "Vos voeux");
    for (const auto& a : anciens) EXPECT_FALSE(OptionsPublicationExiste(0, a.Nom, 0)) << a.Nom << " purged";
    // the same base passed again (opened, then checked): the copy stands
    const auto converti = Arbre();
    OptionsPublicationDeclarerDefauts();
    EXPECT_EQ(Arbre(), converti);
    EXPECT_TRUE(OngletEspacePublie(kEspaceParents, Onglet_General_Notes));

    // another version 7 base, holding none of them
    OptionsPublicationDefinirTable();
    OptionsPublicationDeclarerDefauts();
    EXPECT_TRUE(OngletEspacePublie(kEspaceParents, Onglet_General_VieEtablissement));
    EXPECT_FALSE(OngletEspacePublie(kEspaceParents, Onglet_General_Notes));
    EXPECT_EQ(LireChaineOption(OngletCatalogue(Onglet_Saisie_Orientation), "LibelleBouton", 0), "Information");
}

// A base of version 8 keeps a root node of that name as any unknown node: purged, nothing copied.
TEST_F(DefautsPublicationOptions, AnciennesOptionsIgnoreesHorsVersion7) {
    essai::GardeCrochet<VersionFichier> version{VersionFichierLu};
    VersionFichierLu = VersionFichier{9, 0, 1, 6};
    ASSERT_TRUE(OptionsPublicationCreer(0, "O_Notes", 0, false, 0, "true", web::kGenreBooleen));
    OptionsPublicationDeclarerDefauts();
    EXPECT_FALSE(OngletEspacePublie(kEspaceParents, Onglet_General_Notes));
    EXPECT_FALSE(OptionsPublicationExiste(0, "O_Notes", 0));
}

// The pages of each space that the statistics list, in order; a space number is read modulo 128.
TEST(DefautsPublicationPages, PagesDesEspaces) {
    OngletsDesEspacesInitialiser();
    const std::vector<std::vector<uint8_t>> attendues = {
        {},
        {23, 24, 12, 25, 26, 13, 9, 10, 11, 21},
        {8, 9, 10, 11, 12, 13, 34, 14, 15, 16, 17, 18, 19, 20, 21, 22},
        {10, 11, 12, 13, 34, 16, 17, 19, 21, 35},
        {11, 12, 13, 16, 17, 19, 21},
        {},
    };
    for (uint32_t e = 0; e < attendues.size(); ++e)
        for (uint32_t p = 0; p < kNombrePositionsOnglets; ++p) {
            const uint8_t attendu = p < attendues[e].size() ? attendues[e][p] : 0;
            EXPECT_EQ(OngletDesEspaces(e, p), attendu) << e << " " << p;
            EXPECT_EQ(OngletDesEspaces(e + 128, p), attendu) << e << " " << p;
        }
    EXPECT_EQ(OngletDesEspaces(6, 0), 0);
    EXPECT_EQ(OngletDesEspaces(2, kNombrePositionsOnglets), 0);
}

} // namespace
