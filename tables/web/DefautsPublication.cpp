/*
 * Declares the default tree of web publication options in a single pass: the catalogue of tabs,
 * the spaces with their menus, and the words of the pages. The defaults sit in constant tables,
 * and small functions walk them, using the ident returned for each node as the parent of the next
 * level. The pass then carries over the settings of a version 7 base and ends with the purge, an
 * order that matters because the conversion needs both the new nodes and the old ones. Separately,
 * a table of the pages of each space is filled by OngletsDesEspacesInitialiser and read through
 * OngletDesEspaces, which answers 0 until then.
 */
#include "tables/web/DefautsPublication.h"

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/EtatBase.h"
#include "tables/FichierBasePourTables.h"
#include "tables/UniteTable.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {

namespace {

// One value node, declared at rank 0 under its parent.
struct OptionDP {
    // The pointers are not owned. The tables point to literals; a text computed as a std::string,
    // like the open days, is declared directly instead.
    const char* Nom;
    // Tells apart nodes of the same name under one parent, such as "PublierAffichage" 0 and 1.
    uint32_t Indice;
    // A GenreValeurWeb kind; `Valeur` must be written in the text form of that kind, for example
    // "taRightJustify" for an alignment.
    uint8_t Genre;
    // The flag of the node itself, independent of the value: an unpublished node can hold "true".
    bool Publie;
    const char* Valeur;
};

void DeclarerOptionDP(uint32_t pere, const OptionDP& o) {
    // The flag comes before the kind in this call, the reverse of the field order in OptionDP.
    OptionsPublicationDeclarer(pere, o.Nom, o.Indice, o.Publie, o.Genre, o.Valeur, 0);
}

// The span is fully used before returning, so callers may pass a local array. An empty span
// declares nothing.
void DeclarerOptionsDP(uint32_t pere, std::span<const OptionDP> options) {
    for (const OptionDP& o : options) DeclarerOptionDP(pere, o);
}

// ---------------------------------------------------------------- the catalogue of tabs

struct OngletCatalogueDP {
    // The tab kind, not a value kind. It becomes the index of the "Onglet" node, so it must stay
    // unique in the table.
    uint8_t Genre;
    // Handed over untranslated as the text of the tab's node.
    const char* Libelle;
    const char* Bandeau; // nullptr: none
};

// In the order of their declaration.
constexpr OngletCatalogueDP kOngletsCatalogueDP[] = {
    {2, "EcnPrincipalServeurHttpInformations", nullptr},
    {3, "EcnprincipalserveurhttpLumioNotes", nullptr},
    {4, "EcnprincipalserveurhttpLumioBulletins", nullptr},
    {5, "EcnPrincipalServeurHttpVieScolaire", nullptr},
    {6, "EcnPrincipalServeurHttpCompte", nullptr},
    {32, "TvlPublicationSurInternet_Onglet_General_Options_Generales", nullptr},
    {33, "TvlPublicationSurInternet_Onglet_Telecharger_Tavelin_Client", nullptr},
    {23, "EcnprincipalserveurhttpLumioSaisieParClasse", nullptr},
    {24, "EcnprincipalserveurhttpLumioSaisieParGroupe", nullptr},
    {25, "EcnprincipalserveurhttpLumioSaisieAppreciationClasse", nullptr},
    {26, "EcnprincipalserveurhttpLumioSaisieAppreciationGroupe", nullptr},
    {27, "EcnprincipalserveurhttpLumioSaisieAppreciationPiedPage", nullptr},
    {30, "TvlPublicationSurInternetPageSaisieAppreciationsReleveClasse", nullptr},
    {31, "TvlPublicationSurInternetPageSaisieAppreciationsReleveGroupe", nullptr},
    {28, "TvlPublicationSurInternetPageCahierDeTextes", "TvlPublicationSurInternetPageCahierDeTextes"},
    {29, "TvlPublicationSurInternetPageSaisieDesAbsences", "TvlPublicationSurInternetPageSaisieDesAbsences"},
    {9, "EcnPrincipalServeurHttpAgenda", "EcnPrincipalServeurHttpBandeauAgenda"},
    {11, "EcnPrincipalServeurHttpVacances", "EcnPrincipalServeurHttpBandeauVacances"},
    {12, "EcnprincipalserveurhttpLumioRelevesDeNotes", "EcnPrincipalServeurHttpBandeauReleve"},
    {13, "EcnprincipalserveurhttpLumioBulletinEleve", "EcnPrincipalServeurHttpBandeauBulletin"},
    {34, "TvlHttpOngletFicheBrevet", "TvlHttpBandeauFicheBrevet"},
    {14, "EcnPrincipalServeurHttpListeOrientations", "EcnPrincipalServeurHttpBandeauOrientation"},
    {15, "EcnPrincipalServeurHttpOrientations", "EcnPrincipalServeurHttpBandeauSaisieOrientation"},
    {20, "EcnPrincipalServeurHttpDossiersVieScolaire", "EcnPrincipalServeurHttpBandeauDossier"},
    {21, "EcnPrincipalServeurHttpVotreCompte", "EcnPrincipalServeurHttpBandeauCompte"},
    {22, "EcnPrincipalServeurHttpCompteEleve", "EcnPrincipalServeurHttpBandeauCompteEleve"},
    {35, "EcnPrincipalServeurHttpCompteGadget", "EcnPrincipalServeurHttpBandeauCompteGadget"},
    {8, "EcnPrincipalServeurHttpActualites", "EcnPrincipalServeurHttpBandeauActualites"},
    {10, "TvlPublicationSurInternetPageMenus", "EcnPrincipalServeurHttpBandeauMenus"},
    {17, "TvlPublicationSurInternetPageCahierDeTextes", "EcnPrincipalServeurHttpBandeauCahierDeTexte"},
    {19, "TvlPublicationSurInternetPageAbsences", "EcnPrincipalServeurHttpBandeauAbsences"},
    {18, "TvlPublicationSurInternetPageRemplacements", "EcnPrincipalServeurHttpBandeauRemplacements"},
    {16, "TvlPublicationSurInternetPageEmploiDuTemps", "EcnPrincipalServeurHttpBandeauEmploiDuTemps"},
};

// The news texts: option name, then the key translated at the time of the pass.
constexpr std::pair<const char*, const char*> kTextesActualitesDP[] = {
    {"MessageAucuneActualite", "TvlPublicationSurInternetPageActualiteAucuneActualiteSelectionnee"},
    {"LibellePrisConnaissance", "TvlPublicationSurInternetPageActualitePrisConnaissance"},
    {"LibelleValiderReponse", "TvlPublicationSurInternetPageActualiteValiderReponse"},
    {"LibelleValiderModification", "TvlPublicationSurInternetPageActualiteValiderModification"},
    {"LibelleSaisirReponse", "TvlPublicationSurInternetPageActualiteSaisirReponse"},
};

// The fields are texts because they go straight into options of the integer, colour, alignment and
// style kinds.
struct PoliceDP {
    const char* Taille;
    const char* Couleur;
    const char* Alignement;
    const char* Style;
};
// The row number is the index of the "Police" node: the five rows give 0 to 4, and a row inserted
// in the middle would shift those after it. An empty style means none.
constexpr PoliceDP kPolicesActualitesDP[] = {
    {"14", "#000000", "taLeftJustify", "fsBoldfsUnderline"},
    {"10", "#000000", "taLeftJustify", ""},
    {"8", "#000000", "taRightJustify", "fsItalic"},
    {"12", "#0000FF", "taLeftJustify", "fsUnderline"},
    {"10", "#0000FF", "taLeftJustify", ""},
};

// ConvertirOptionsVersion7DP writes the button label of an old base under this same option name,
// so a rename has to be made in both places.
constexpr OptionDP kOptionsOrientationDP[] = {{"LibelleBouton", 0, web::kGenreChaine, true, "Information"}};
constexpr OptionDP kOptionsEmploiDuTempsDP[] = {{"PublierCahierDeTextes", 0, web::kGenreBooleen, false, "false"}};
// The three nodes are unpublished although two of them hold "true": the flag and the value are
// separate settings.
constexpr OptionDP kOptionsCahierDP[] = {
    {"PublierDocuments", 0, web::kGenreBooleen, false, "true"},
    {"PublierUrl", 0, web::kGenreBooleen, false, "true"},
    {"TailleDocument", 0, web::kGenreEntier, false, "1000"},
};
// Each option exists twice, at index 0 and 1, and both copies start with the same value.
constexpr OptionDP kOptionsRemplacementsDP[] = {
    {"PublierAffichage", 0, web::kGenreBooleen, true, "true"},
    {"PublierAffichage", 1, web::kGenreBooleen, true, "true"},
    {"AfficherNonRemplace", 0, web::kGenreBooleen, false, "true"},
    {"AfficherNonRemplace", 1, web::kGenreBooleen, false, "true"},
};
// The first four names are also the targets in kAnciensAbsencesDP; renaming one here alone would
// send the converted value to another node. The title is of the key kind and starts empty.
constexpr OptionDP kOptionsAbsencesDP[] = {
    {"PublierAbsences", 0, web::kGenreBooleen, false, "true"},
    {"PublierRetards", 0, web::kGenreBooleen, false, "true"},
    {"PublierRepasNonPris", 0, web::kGenreBooleen, false, "true"},
    {"PublierExclusions", 0, web::kGenreBooleen, false, "true"},
    {"PublierHeuresManquees", 0, web::kGenreBooleen, false, "true"},
    {"TitreHeuresManquees", 0, web::kGenreCle, true, ""},
};

// The open days of the base as a set of days: member 1 Monday to 7 Sunday.
std::string JoursOuvresEnTexteDP() {
    const std::array<uint8_t, 7> jours = FichierBaseTables.GrilleHeures().JoursOuvres;
    web::EnsembleJoursWeb ensemble = 0;
    // The array starts at 0 but day members start at 1, hence the shift. A base open from Monday
    // to Friday gives "11111" followed by 47 zeros.
    for (size_t i = 0; i < jours.size(); ++i)
        if (jours[i]) ensemble |= web::MembreJoursWeb(int(i) + 1);
    return web::JoursEnTexte(ensemble);
}

// Adds the options particular to one tab kind under its catalogue node, which must already exist.
// Kinds without a case have none beyond their label and banner.
void DeclarerOptionsOngletCatalogueDP(uint32_t onglet, uint8_t genre) {
    switch (genre) {
    case 8: {
        for (const auto& [nom, cle] : kTextesActualitesDP)
            OptionsPublicationDeclarer(onglet, nom, 0, true, web::kGenreChaine, TraduireCle(cle), 0);
        // The loop counter serves as both the table row and the index of the "Police" node.
        for (uint32_t n = 0; n < std::size(kPolicesActualitesDP); ++n) {
            const PoliceDP& p = kPolicesActualitesDP[n];
            const uint32_t police = DeclarerNoeudOption(onglet, "Police", n, true, "", 0);
            // Built for each font because four of the values come from the row; the font name is
            // the same for all five.
            const OptionDP options[] = {
                {"Nom", 0, web::kGenreChaine, true, "arial"},          {"Taille", 0, web::kGenreEntier, true, p.Taille},
                {"Couleur", 0, web::kGenreCouleur, true, p.Couleur},   {"Alignement", 0, web::kGenreAlignement, true, p.Alignement},
                {"Style", 0, web::kGenreStyle, true, p.Style},
            };
            DeclarerOptionsDP(police, options);
        }
        break;
    }
    case 10: {
        // Index 0 starts with "true" and index 1 with "false", whereas the open days below are the
        // same for both.
        OptionsPublicationDeclarer(onglet, "AvecRepas", 0, true, web::kGenreBooleen, "true", 0);
        OptionsPublicationDeclarer(onglet, "AvecRepas", 1, true, web::kGenreBooleen, "false", 0);
        // Worked out from the base's timetable grid during the pass, so the default follows the
        // days open at that moment.
        const std::string jours = JoursOuvresEnTexteDP();
        OptionsPublicationDeclarer(onglet, "JoursActif", 0, false, web::kGenreJours, jours, 0);
        OptionsPublicationDeclarer(onglet, "JoursActif", 1, false, web::kGenreJours, jours, 0);
        break;
    }
    case 15: DeclarerOptionsDP(onglet, kOptionsOrientationDP); break;
    case 16: DeclarerOptionsDP(onglet, kOptionsEmploiDuTempsDP); break;
    case 17: DeclarerOptionsDP(onglet, kOptionsCahierDP); break;
    case 18: DeclarerOptionsDP(onglet, kOptionsRemplacementsDP); break;
    case 19: DeclarerOptionsDP(onglet, kOptionsAbsencesDP); break;
    default: break;
    }
}

// Builds the "Onglets" root: one node for each tab kind, then its banner and its own options. The
// spaces refer to the same kinds by number in a separate branch.
void DeclarerCatalogueDP() {
    const uint32_t racine = DeclarerNoeudOption(0, "Onglets", 0, true, "", 0);
    for (const OngletCatalogueDP& o : kOngletsCatalogueDP) {
        // Indexed by kind rather than by position, so the table can be reordered without changing
        // which node a kind designates.
        const uint32_t onglet = DeclarerNoeudOption(racine, "Onglet", o.Genre, true, o.Libelle, 0);
        // Some tabs have no banner; the test keeps a null pointer from being passed as a text.
        if (o.Bandeau) OptionsPublicationDeclarer(onglet, "Bandeau", 0, true, web::kGenreCle, o.Bandeau, 0);
        DeclarerOptionsOngletCatalogueDP(onglet, o.Genre);
    }
}

// ---------------------------------------------------------------- the spaces

constexpr OptionDP kAvecParametresNonPublieDP[] = {{"AvecParametres", 0, web::kGenreBooleen, false, "true"}};
// Same option and value as the previous table, with the node published; the pupils' report card,
// tab 13, is the one that uses it.
constexpr OptionDP kAvecParametresPublieDP[] = {{"AvecParametres", 0, web::kGenreBooleen, true, "true"}};
// Used by tab 35 of the parents' space; the pupils' tab 35 does not carry it.
constexpr OptionDP kNonEditableDP[] = {{"NonEditable", 0, web::kGenreBooleen, false, "true"}};
// Here "OngletJamaisPublie" is an ordinary option of the sub-tab; for a top-level tab it comes
// from the JamaisPublie field. The port is kept as a string, and like the address it starts empty.
constexpr OptionDP kTelechargerClientDP[] = {
    {"AvecParametres", 0, web::kGenreBooleen, false, "true"},
    {"OngletJamaisPublie", 0, web::kGenreBooleen, true, "true"},
    {"AdresseServeur", 0, web::kGenreChaine, true, ""},
    {"PortTCP", 0, web::kGenreChaine, true, ""},
};

// A second-level tab of a space. `Options` refers to constant tables that live as long as the
// program, and left out it means the sub-tab has nothing beyond its colours.
struct SousOngletDP {
    uint8_t Genre;
    bool Publie;
    // Given to the node separately from the table order. Ranks may skip numbers: the companies'
    // school life sub-tabs have 0, 1 and 3.
    int32_t Rang;
    std::span<const OptionDP> Options{};
};

// A first-level tab with its sub-tabs. Both levels are declared as "Onglet" nodes indexed by kind;
// their parent is what distinguishes them.
struct OngletEspaceDP {
    uint8_t Genre;
    bool Publie;
    int32_t Rang;
    std::span<const SousOngletDP> SousOnglets;
    bool JamaisPublie = false; // "OngletJamaisPublie" in its own layout
};

// One space with its menu. The three colours are the source of most tab colours, which
// DeclarerEspaceDP derives from them.
struct EspaceDP {
    uint32_t Numero;
    const char* Nom;
    const char* Fond;
    const char* Texte;
    const char* Intermediaire;
    std::span<const OngletEspaceDP> Onglets;
};

// Space 1, teachers.
constexpr SousOngletDP kProfesseursNotesDP[] = {{23, true, 0}, {24, true, 1}, {12, true, 2}, {30, true, 3}, {31, true, 4}};
constexpr SousOngletDP kProfesseursBulletinsDP[] = {{25, true, 0}, {26, true, 1}, {27, true, 2}, {13, true, 3}};
constexpr SousOngletDP kProfesseursVieScolaireDP[] = {{29, true, 1}, {16, true, 2}, {28, true, 3}};
constexpr SousOngletDP kProfesseursVieEtablissementDP[] = {{9, true, 1}, {10, true, 2}, {11, true, 3}};
constexpr SousOngletDP kProfesseursCompteDP[] = {{21, true, 0}};
// Both this sub-tab and its parent, tab 32, start unpublished and are marked as never published.
constexpr SousOngletDP kProfesseursOptionsDP[] = {{33, false, 0, kTelechargerClientDP}};
// These flags are those of the tabs themselves; the flags of each teachers' profile are added
// afterwards by DeclarerNonPublieProfilsDP.
constexpr OngletEspaceDP kOngletsProfesseursDP[] = {
    {3, true, 1, kProfesseursNotesDP},          {4, true, 2, kProfesseursBulletinsDP},
    {5, true, 3, kProfesseursVieScolaireDP},    {2, true, 4, kProfesseursVieEtablissementDP},
    {6, true, 5, kProfesseursCompteDP},         {32, false, 6, kProfesseursOptionsDP, true},
};

// Space 2, parents.
constexpr SousOngletDP kParentsVieEtablissementDP[] = {{8, true, 0, kAvecParametresNonPublieDP}, {9, true, 1}, {10, true, 2}, {11, true, 3}};
constexpr SousOngletDP kParentsNotesDP[] = {
    {12, false, 0}, {13, false, 1, kAvecParametresNonPublieDP}, {34, false, 2}, {14, false, 3}, {15, false, 4, kAvecParametresNonPublieDP}};
constexpr SousOngletDP kParentsVieScolaireDP[] = {{16, false, 0, kAvecParametresNonPublieDP},
                                                  {17, false, 1, kAvecParametresNonPublieDP},
                                                  {18, false, 2, kAvecParametresNonPublieDP},
                                                  {19, false, 3, kAvecParametresNonPublieDP},
                                                  {20, false, 4}};
constexpr SousOngletDP kParentsCompteDP[] = {{21, false, 0}, {22, false, 0}, {35, false, 1, kNonEditableDP}};
// Tab 2 is the one first-level tab that starts published, with its four sub-tabs. On a version 7
// base, the conversion then rewrites many of these flags from the old options.
constexpr OngletEspaceDP kOngletsParentsDP[] = {
    {2, true, 1, kParentsVieEtablissementDP}, {3, false, 2, kParentsNotesDP}, {5, false, 3, kParentsVieScolaireDP}, {6, false, 4, kParentsCompteDP}};

// Space 3, pupils.
constexpr SousOngletDP kElevesVieEtablissementDP[] = {{10, false, 0}, {11, false, 1}};
constexpr SousOngletDP kElevesNotesDP[] = {{12, true, 0}, {13, true, 1, kAvecParametresPublieDP}, {34, false, 2}};
constexpr SousOngletDP kElevesVieScolaireDP[] = {{16, false, 0}, {17, false, 1}, {19, false, 3, kAvecParametresNonPublieDP}};
constexpr SousOngletDP kElevesCompteDP[] = {{21, false, 0}, {35, false, 1}};
// Table order and rank differ here: tab 2 is declared first but has rank 3, while tab 3 has rank
// 1.
constexpr OngletEspaceDP kOngletsElevesDP[] = {
    {2, false, 3, kElevesVieEtablissementDP}, {3, true, 1, kElevesNotesDP}, {5, false, 2, kElevesVieScolaireDP}, {6, false, 4, kElevesCompteDP}};

// Space 4, companies.
constexpr SousOngletDP kEntreprisesVieEtablissementDP[] = {{11, true, 1}};
constexpr SousOngletDP kEntreprisesNotesDP[] = {{12, true, 0}, {13, true, 1}};
constexpr SousOngletDP kEntreprisesVieScolaireDP[] = {{16, true, 0}, {17, true, 1}, {19, false, 3, kAvecParametresNonPublieDP}};
constexpr SousOngletDP kEntreprisesCompteDP[] = {{21, false, 0}};
// Tab 6 starts unpublished, as does its sub-tab; tab 5 is published although its sub-tab 19 is
// not.
constexpr OngletEspaceDP kOngletsEntreprisesDP[] = {{2, true, 3, kEntreprisesVieEtablissementDP},
                                                   {3, true, 1, kEntreprisesNotesDP},
                                                   {5, true, 2, kEntreprisesVieScolaireDP},
                                                   {6, false, 4, kEntreprisesCompteDP}};

// Space 5, academies.
constexpr SousOngletDP kAcademiesVieScolaireDP[] = {{16, true, 0, kAvecParametresNonPublieDP}};
constexpr SousOngletDP kAcademiesCompteDP[] = {{21, true, 0}};
// The smallest menu: two tabs with one sub-tab each, all published.
constexpr OngletEspaceDP kOngletsAcademiesDP[] = {{5, true, 1, kAcademiesVieScolaireDP}, {6, true, 2, kAcademiesCompteDP}};

// The number is the index of the "Espace" node and is compared with kEspaceProfesseurs during the
// pass, so it must agree with the space constants. The name is a key, stored untranslated.
constexpr EspaceDP kEspacesDP[] = {
    {1, "EcnprincipalserveurhttpEspaceProfesseurs", "#FDDBBA", "#631E03", "#EFD2B7", kOngletsProfesseursDP},
    {2, "EcnprincipalserveurhttpEspaceParents", "#CCCCFF", "#340F57", "#D6D6E8", kOngletsParentsDP},
    {3, "EcnprincipalserveurhttpEspaceEleves", "#CEF2D5", "#1F5310", "#CBE1CF", kOngletsElevesDP},
    {4, "TvlPublicationSurInternetEspaceEntreprises", "#C2D6FE", "#0A1776", "#CDD6E8", kOngletsEntreprisesDP},
    {5, "TvlPublicationSurInternetEspaceAcademies", "#FBE1AD", "#543905", "#E7DFCE", kOngletsAcademiesDP},
};

// Builds one branch four levels deep: the space, its bar, the tabs, then their sub-tabs. For
// example, the parents' report card is "Espace" 2, "Onglet" 0, "Onglet" 3, "Onglet" 13.
void DeclarerEspaceDP(const EspaceDP& e) {
    const uint32_t espace = DeclarerNoeudOption(0, "Espace", e.Numero, true, "", 0);
    const OptionDP entete[] = {
        {"Nom", 0, web::kGenreCle, true, e.Nom},
        {"Couleur_Fond", 0, web::kGenreCouleur, true, e.Fond},
        {"Couleur_Texte", 0, web::kGenreCouleur, true, e.Texte},
        {"Couleur_Intermediaire", 0, web::kGenreCouleur, true, e.Intermediaire},
    };
    DeclarerOptionsDP(espace, entete);
    // The bar is itself an "Onglet", at index 0, which no tab kind in these tables uses. The
    // conversion finds it again through that index.
    const uint32_t barre = DeclarerNoeudOption(espace, "Onglet", 0, true, "", 0);
    const OptionDP optionsBarre[] = {
        {"Alignement", 0, web::kGenreAlignement, true, "taRightJustify"}, {"Largeur", 0, web::kGenreEntier, true, "160"},
        {"Hauteur", 0, web::kGenreEntier, true, "24"},                    {"AvecSeparateur", 0, web::kGenreBooleen, true, "true"},
        {"CouleurSeparateur", 0, web::kGenreCouleur, true, "#FFFFFF"},
    };
    DeclarerOptionsDP(barre, optionsBarre);
    for (const OngletEspaceDP& o : e.Onglets) {
        // The published flag and the rank belong to this space's own node; the same kind in
        // another space has its own.
        const uint32_t onglet = DeclarerNoeudOption(barre, "Onglet", o.Genre, o.Publie, "", o.Rang);
        OptionsPublicationDeclarer(onglet, "AccesAvantIdentification", 0, true, web::kGenreEntier, "2", 0);
        if (o.JamaisPublie) OptionsPublicationDeclarer(onglet, "OngletJamaisPublie", 0, true, web::kGenreBooleen, "true", 0);
        // A selected tab takes the space's text colour as its background with white text, and an
        // active one the intermediate colour. For the parents that is white on #340F57, then
        // #340F57 on #D6D6E8.
        const OptionDP disposition[] = {
            {"Alignement", 0, web::kGenreAlignement, true, "taLeftJustify"}, {"Hauteur", 0, web::kGenreEntier, true, "20"},
            {"Largeur", 0, web::kGenreEntier, true, "100"},                  {"CouleurSelection_Fond", 0, web::kGenreCouleur, true, e.Texte},
            {"CouleurSelection_Texte", 0, web::kGenreCouleur, true, "#FFFFFF"}, {"CouleurActif_Fond", 0, web::kGenreCouleur, true, e.Intermediaire},
            {"CouleurActif_Texte", 0, web::kGenreCouleur, true, e.Texte},
        };
        DeclarerOptionsDP(onglet, disposition);
        for (const SousOngletDP& s : o.SousOnglets) {
            const uint32_t sous = DeclarerNoeudOption(onglet, "Onglet", s.Genre, s.Publie, "", s.Rang);
            // The sub-tabs use another scheme: selected shows the text colour on the space's
            // background, and active shows white on the text colour. For the parents, #340F57 on
            // #CCCCFF, then white on #340F57.
            const OptionDP couleurs[] = {
                {"CouleurSelection_Fond", 0, web::kGenreCouleur, true, e.Fond},
                {"CouleurSelection_Texte", 0, web::kGenreCouleur, true, e.Texte},
                {"CouleurActif_Fond", 0, web::kGenreCouleur, true, e.Texte},
                {"CouleurActif_Texte", 0, web::kGenreCouleur, true, "#FFFFFF"},
            };
            DeclarerOptionsDP(sous, couleurs);
            // The options particular to this sub-tab in this space; many have none, and the empty
            // span then adds nothing.
            DeclarerOptionsDP(sous, s.Options);
        }
    }
}

// ---------------------------------------------------------------- the words of the web pages

constexpr const char* kJoursDP[] = {"TvlConstLundi", "TvlConstMardi", "TvlConstMercredi", "TvlConstJeudi",
                                    "TvlConstVendredi", "TvlConstSamedi", "TvlConstDimanche"};
// Same order as the full names, Monday at index 0. The point is part of the key.
constexpr const char* kJoursCourtsDP[] = {"TvlConstLun.", "TvlConstMar.", "TvlConstMer.", "TvlConstJeu.",
                                          "TvlConstVen.", "TvlConstSam.", "TvlConstDim."};
// January is index 0 and December 11, so a month number counted from 1 must be lowered by one.
constexpr const char* kMoisDP[] = {"TvlConstJanvier", "TvlConstFevrier", "TvlConstMars",     "TvlConstAvril",
                                   "TvlConstMai",     "TvlConstJuin",    "TvlConstJuillet",  "TvlConstAout",
                                   "TvlConstSeptembre", "TvlConstOctobre", "TvlConstNovembre", "TvlConstDecembre"};
// Five months, such as March and May, have no shorter form and reuse the key of the full name.
constexpr const char* kMoisCourtsDP[] = {"TvlConstJan.", "TvlConstFev.",  "TvlConstMars", "TvlConstAvril",
                                         "TvlConstMai",  "TvlConstJuin",  "TvlConstJuil.", "TvlConstAout",
                                         "TvlConstSept.", "TvlConstOct.", "TvlConstNov.",  "TvlConstDec."};
// Key endings, completed with a prefix in DeclarerTraductionDP. The position is the index of the
// "Message" node ("AucunEleve" is 6), so a new message belongs at the end.
constexpr const char* kMessagesDP[] = {"SelectionClasse", "SelectionGroupe", "SelectionEleve", "SelectionService",
                                       "SelectionAppreciation", "SelectionPeriode", "AucunEleve", "AucunService",
                                       "AucunAppreciation", "PasDeNotes"};
// Each word is both the node name and the ending of its key: "Semaine" holds "TvlConstSemaine".
// Order is free here, as each node has index 0.
constexpr const char* kMotsConstantesDP[] = {"Annuler", "Fermer", "Imprimer", "Semaine", "Du", "De", "Des", "Au", "A",
                                             "Le", "Non", "Et", "Par", "Aucun", "Matieres", "Matiere", "Professeur",
                                             "Groupe", "Classe", "Salle", "Heures", "Heure", "Date", "Duree",
                                             "TraitementEnCours"};
// Same principle with a longer prefix: "Ferie" holds "TvlPublicationSurInternetFerie". Both lists
// share one parent and index 0, so a word must not appear in both.
constexpr const char* kMotsPublicationDP[] = {
    "PeriodeCloturee", "AConsulter", "Ferie", "NonPlace", "Cours", "Remplacement", "SousForme", "Grille", "Tableau", "Total",
    "Assure", "Remplace", "HeuresRemplacees", "ValiderSaisie", "VersionImprimable", "AfficherTousEleves", "MessageAttendre",
    "MessageSaturation", "MessageAlerteImpression", "MsgAlerteSurLImpression"};
// Index 0 is the large format, 1 the medium and 2 the small.
constexpr const char* kFormatsImpressionDP[] = {"TvlPublicationSurInternetImpressionGrandFormat",
                                                "TvlPublicationSurInternetImpressionMoyenFormat",
                                                "TvlPublicationSurInternetImpressionPetitFormat"};

// Declares a numbered list: one name repeated, with the position in `cles` as the index. The keys
// must be complete, since nothing is prefixed here.
void DeclarerMotsDP(uint32_t pere, const char* nom, std::span<const char* const> cles) {
    for (uint32_t i = 0; i < cles.size(); ++i) OptionsPublicationDeclarer(pere, nom, i, true, web::kGenreCle, cles[i], 0);
}

// Places the words under a single "Traduction" root. They are stored as keys, unlike the news
// texts of the catalogue, which are stored already translated.
void DeclarerTraductionDP() {
    const uint32_t racine = DeclarerNoeudOption(0, "Traduction", 0, true, "", 0);
    DeclarerMotsDP(racine, "Jours", kJoursDP);
    DeclarerMotsDP(racine, "JoursCourt", kJoursCourtsDP);
    DeclarerMotsDP(racine, "Mois", kMoisDP);
    DeclarerMotsDP(racine, "MoisCourt", kMoisCourtsDP);
    for (uint32_t i = 0; i < std::size(kMessagesDP); ++i)
        OptionsPublicationDeclarer(racine, "Message", i, true, web::kGenreCle, std::string("TvlPublicationSurInternetMessage") + kMessagesDP[i], 0);
    for (const char* mot : kMotsConstantesDP)
        OptionsPublicationDeclarer(racine, mot, 0, true, web::kGenreCle, std::string("TvlConst") + mot, 0);
    for (const char* mot : kMotsPublicationDP)
        OptionsPublicationDeclarer(racine, mot, 0, true, web::kGenreCle, std::string("TvlPublicationSurInternet") + mot, 0);
    // Declared apart from the lists because its node name and the ending of its key differ.
    OptionsPublicationDeclarer(racine, "RHeuresManquees", 0, true, web::kGenreCle, "TvlPublicationSurInternetHeuresRManquees", 0);
    DeclarerMotsDP(racine, "FormatImpression", kFormatsImpressionDP);
}

// ---------------------------------------------------------------- the options of version 7 bases

// An old root node copied into the published flag of a tab of the parents' space: its tab under
// the bar (0: the bar itself is the parent), then the tab.
struct AncienOngletDP {
    const char* Ancien;
    uint8_t Parent;
    uint8_t Onglet;
};
// "SO_Agenda" goes to tab 9 under tab 2 of the bar, "O_Notes" to tab 3 directly under the bar.
// Every target is declared in the parents' tables; tabs without an old counterpart, such as 34 or
// 17, are not touched.
constexpr AncienOngletDP kAnciensOngletsDP[] = {
    {"O_VieEtablissement", 0, 2}, {"SO_Actualites", 2, 8},      {"SO_Agenda", 2, 9},
    {"SO_Menus", 2, 10},          {"SO_Vacances", 2, 11},       {"O_Notes", 0, 3},
    {"SO_Releves", 3, 12},        {"SO_Bulletins", 3, 13},      {"SO_Orientations", 3, 14},
    {"SO_SaisieOrientations", 3, 15}, {"O_VieScolaire", 0, 5},  {"SO_EmploiDuTemps", 5, 16},
    {"SO_AbsencesEtRetards", 5, 19}, {"SO_Suivi", 5, 20},       {"O_Compte", 0, 6},
    {"SO_VotreCompte", 6, 21},
};
// An old root boolean copied into an option of catalogue tab 19.
constexpr std::pair<const char*, const char*> kAnciensAbsencesDP[] = {
    {"AR_PublierAbsences", "PublierAbsences"},
    {"AR_PublierRetards", "PublierRetards"},
    {"AR_PublierRepasNonPris", "PublierRepasNonPris"},
    {"AR_PublierExclusions", "PublierExclusions"},
};
constexpr const char* kAncienLibelleOrientationDP = "Orientations_LibelleBouton";

bool BaseVersion7DP() { return !EstVersionFichierAnterieure(7, 0, 0, 0) && EstVersionFichierAnterieure(8, 0, 0, 0); }

// The base still holds options of that era: at least one of the old root nodes.
bool AnciennesOptionsPresentesDP() {
    // One old node is enough to start the conversion, so each of the three sources has to be
    // looked at before answering no.
    for (const AncienOngletDP& a : kAnciensOngletsDP)
        if (OptionsPublicationExiste(0, a.Ancien, 0)) return true;
    for (const auto& [ancien, nom] : kAnciensAbsencesDP)
        if (OptionsPublicationExiste(0, ancien, 0)) return true;
    return OptionsPublicationExiste(0, kAncienLibelleOrientationDP, 0);
}

// Each copied as a user's setting; an old node absent among others reads false (or empty). Once
// the purge took them, nothing is left to copy: a later pass over the same base changes nothing.
void ConvertirOptionsVersion7DP() {
    // The version alone is not enough: once the old nodes are gone they would all read false, and
    // a second pass would unpublish the parents' tabs.
    if (!BaseVersion7DP() || !AnciennesOptionsPresentesDP()) return;
    // This bar was declared earlier in the same pass, which is why the conversion comes after the
    // spaces.
    const uint32_t barre = OngletEspace(kEspaceParents, 0);
    for (const AncienOngletDP& a : kAnciensOngletsDP) {
        const uint32_t pere = a.Parent == 0 ? barre : OptionsPublicationNoeud(barre, "Onglet", a.Parent);
        // A parent that cannot be found skips this one option and lets the others through.
        if (pere == 0) continue;
        OptionsPublicationEcrirePublie(LireBooleenOption(0, a.Ancien, 0), pere, "Onglet", a.Onglet, true);
    }
    EcrireChaineOption(LireChaineOption(0, kAncienLibelleOrientationDP, 0), OngletCatalogue(Onglet_Saisie_Orientation),
                       "LibelleBouton", 0);
    // These go to the catalogue's tab, not to the parents' space like the flags above.
    const uint32_t absences = OngletCatalogue(Onglet_Absences);
    for (const auto& [ancien, nom] : kAnciensAbsencesDP) EcrireBooleenOption(LireBooleenOption(0, ancien, 0), absences, nom, 0);
}

// ---------------------------------------------------------------- the pass

// The "NonPublie" flags of every teacher-authorisation profile, in the profiles' name order.
void DeclarerNonPublieProfilsDP() {
    // Without a profile table there are no flags to declare, and the rest of the pass continues.
    TTableStockage* profils = UniteAutorisationsProf().Table();
    if (!profils) return;
    constexpr uint32_t kIndexLibelleProfils = 2;
    // Both conditions accept every record. The profile is not passed on: the function called takes
    // no argument and works on the current one.
    ParcourirIndex(
        profils, kIndexLibelleProfils, false, false, [] { return true; }, [] { return true; },
        [] {
            DeclarerNonPublieProfilCourant();
            return false;
        });
}

// The pages of each space, in order.
constexpr std::array<std::array<uint8_t, kNombrePositionsOnglets>, kNombreEspacesOnglets> PagesDesEspacesDP() {
    // Starts with zeros, so positions after the end of a list, and rows not filled below, read as
    // no page. The first index is the space number itself, hence rows 1 to 4.
    std::array<std::array<uint8_t, kNombrePositionsOnglets>, kNombreEspacesOnglets> t{};
    // These lists are kept apart from the menu tables above: adding a tab to a space does not add
    // it here.
    constexpr uint8_t professeurs[] = {23, 24, 12, 25, 26, 13, 9, 10, 11, 21};
    constexpr uint8_t parents[] = {8, 9, 10, 11, 12, 13, 34, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    constexpr uint8_t eleves[] = {10, 11, 12, 13, 34, 16, 17, 19, 21, 35};
    constexpr uint8_t entreprises[] = {11, 12, 13, 16, 17, 19, 21};
    for (size_t i = 0; i < std::size(professeurs); ++i) t[1][i] = professeurs[i];
    // The longest list, with 16 pages: kNombrePositionsOnglets cannot be smaller. Position 6 holds
    // tab 34.
    for (size_t i = 0; i < std::size(parents); ++i) t[2][i] = parents[i];
    for (size_t i = 0; i < std::size(eleves); ++i) t[3][i] = eleves[i];
    for (size_t i = 0; i < std::size(entreprises); ++i) t[4][i] = entreprises[i];
    return t;
}

// Holds zeros until OngletsDesEspacesInitialiser runs, so a lookup made earlier finds no page
// anywhere.
std::array<std::array<uint8_t, kNombrePositionsOnglets>, kNombreEspacesOnglets> gOngletsDesEspacesDP{};

} // namespace

// Runs the whole pass. The spaces come before the conversion, which writes into them, and the
// purge comes last.
void OptionsPublicationDeclarerDefauts() {
    // Nothing is declared when the options table is not there.
    if (!UniteOptionsPublication().Table()) return;
    TCommandeEnCours commande(CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT);
    // Like the command above, this object lives until the function returns, so the conversion and
    // the purge fall within the same bracket as the declarations.
    TCrochetTable crochet;
    // Must come before the first declaration: the final purge relies on what has been seen since
    // this call.
    OptionsPublicationCommencerVues();
    DeclarerCatalogueDP();
    // Number 0 is not in kEspacesDP, so its node is declared here on its own, without colours or
    // tabs.
    DeclarerNoeudOption(0, "Espace", 0, true, "", 0);
    for (const EspaceDP& e : kEspacesDP) {
        DeclarerEspaceDP(e);
        // The profiles' flags concern the teachers' tabs, so they wait until that space has been
        // declared.
        if (e.Numero == kEspaceProfesseurs) DeclarerNonPublieProfilsDP();
    }
    DeclarerTraductionDP();
    // Must stay between the spaces and the purge: it needs its targets to exist and the old root
    // nodes to be still readable.
    ConvertirOptionsVersion7DP();
    // The old root nodes are not declared by this pass, so this is where they go. An option added
    // to the program must be declared before this line.
    OptionsPublicationPurgerNonVues();
}

// Can be repeated without harm: the table is rebuilt from constants and replaced as a whole.
void OngletsDesEspacesInitialiser() { gOngletsDesEspacesDP = PagesDesEspacesDP(); }

uint8_t OngletDesEspaces(uint32_t espace, uint32_t position) {
    // The number wraps at 128, so 130 is read as space 2, the parents. The bound is still checked
    // afterwards; the position is checked but does not wrap.
    espace %= 128;
    // Out of range gives 0, the same answer as an unfilled position, so a caller going up through
    // the positions can stop at the first 0.
    if (espace >= kNombreEspacesOnglets || position >= kNombrePositionsOnglets) return 0;
    return gOngletsDesEspacesDP[espace][position];
}

} // namespace tvl
