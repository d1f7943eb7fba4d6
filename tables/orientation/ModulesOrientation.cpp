/*
 * Plugs the guidance reference tables into the program: the list of modules to start and stop, the
 * passes to run once a base is opened, and the functions other tables call through the shared
 * object OrientationDonnees. Installing replaces slots of that object with lambdas that read a
 * record by its number, and withdrawing puts back the slots of a default-built object. The passes
 * act on the base itself, never when the context says another base is being loaded. The two
 * accessors at the end hand out the constant arrays.
 */
#include "tables/orientation/ModulesOrientation.h"

#include <string>

#include "tables/EtatBase.h"
#include "tables/NumerosTables.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/ImportFichierOrientations.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlZone.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

// What the wishes, the classes and the report cards ask of the orientations, specialities and
// comments.
void InstallerOrientationDonnees() {
    // The string starts empty and the lookup fills it; what the lookup returns is not looked at
    // here, so the caller gets whatever text is in it.
    OrientationDonnees.LibelleOrientation = [](uint32_t orientation) {
        std::string code;
        OrientationCodeDe(orientation, code);
        return code;
    };
    // A speciality that cannot be read, such as one deleted since, gives an empty label rather
    // than an error.
    OrientationDonnees.LibelleSpecialite = [](uint32_t specialite) {
        const auto s = LireEnregistrement<Specialite>(specialite);
        return s ? s->Libelle.Texte() : std::string();
    };
    OrientationDonnees.LibelleOption = [](uint32_t option) {
        std::string texte;
        OptionLibelleCompletDe(option, texte);
        return texte;
    };
    OrientationDonnees.SupprimerCommentaire = [](uint32_t commentaire) { CommentairesOrientationSupprimerRecord(commentaire); };
    // 0 stands for no pupil when the comment's record cannot be read.
    OrientationDonnees.EleveDuCommentaire = [](uint32_t commentaire) {
        const auto c = LireEnregistrement<CommentaireOrientation>(commentaire);
        return c ? c->Eleve : 0u;
    };
    // A report card prints the comment on its line.
    OrientationDonnees.TexteCommentaire = [](uint32_t commentaire) {
        std::string texte;
        TTableStockage* t = UniteCommentairesOrientation().Table();
        if (!t) return texte;
        // The text is read from the table's current record, so the cursor has to move to the
        // comment first. The position is saved before that move, for a caller that may be walking
        // the same table. With no table, or no such record, the text stays empty.
        TPositionSauvee position(t);
        if (StockageAllerAuRecord(t, commentaire)) CommentaireOrientationTexte(false, texte);
        return texte;
    };
    OrientationDonnees.ProfesseurPeutSaisir = [](uint32_t identEleve) {
        return ProfesseurPrincipalAutoriseSurEleve(ProfesseurConnecte, identEleve);
    };
    // The links follow the level from the former one, the levels' cursor given back.
    OrientationDonnees.MettreAJourOrientationsNiveau = [](uint32_t ancien, uint32_t nouveau) {
        // The former level is made current for the call, because the move function is given only
        // the new level's number and takes the source from the cursor.
        SurEnregistrement(UniteNiveaux(), ancien, [nouveau] { NiveauDeplacerOrientations(nouveau); });
    };
}

namespace {

// Undoes the installation slot by slot, so a slot filled in InstallerOrientationDonnees needs its
// line here too. The object is not overwritten whole: it may hold slots that other modules answer,
// and those must stay.
void RetirerOrientationDonnees() {
    const OrientationPourDonnees defauts;
    OrientationDonnees.LibelleOrientation = defauts.LibelleOrientation;
    OrientationDonnees.LibelleSpecialite = defauts.LibelleSpecialite;
    OrientationDonnees.LibelleOption = defauts.LibelleOption;
    OrientationDonnees.SupprimerCommentaire = defauts.SupprimerCommentaire;
    OrientationDonnees.EleveDuCommentaire = defauts.EleveDuCommentaire;
    OrientationDonnees.TexteCommentaire = defauts.TexteCommentaire;
    OrientationDonnees.ProfesseurPeutSaisir = defauts.ProfesseurPeutSaisir;
    OrientationDonnees.MettreAJourOrientationsNiveau = defauts.MettreAJourOrientationsNiveau;
}

// Each row gives a name, the start function and the stop function. The last row opens no table: it
// fills the OrientationDonnees slots, whose lambdas read tables started by the rows above it.
constexpr Module kModulesOrientation[] = {
    {"Orientations", InitialiserOrientations, FinaliserOrientations},
    {"Natures", InitialiserNatures, FinaliserNatures},
    {"RelationsOrientationNiveau", InitialiserRelationsOrientationNiveau, FinaliserRelationsOrientationNiveau},
    {"ModelesOrientation", InitialiserModelesOrientation, FinaliserModelesOrientation},
    {"SecteursDActivite", InitialiserSecteursDActivite, FinaliserSecteursDActivite},
    {"Specialites", InitialiserSpecialites, FinaliserSpecialites},
    {"Options", InitialiserOptions, FinaliserOptions},
    {"CommentairesOrientation", InitialiserCommentairesOrientation, FinaliserCommentairesOrientation},
    {"Zones", InitialiserZones, FinaliserZones},
    {"LV1s", InitialiserLV1s, FinaliserLV1s},
    {"EtablissementsAccueil", InitialiserEtablissementsAccueil, FinaliserEtablissementsAccueil},
    {"RelationsEtablissementAccueilLV1", InitialiserRelationsEtablissementAccueilLV1, FinaliserRelationsEtablissementAccueilLV1},
    {"RelationsOrientationEtablissementAccueil", InitialiserRelationsOrientationEtablissementAccueil,
     FinaliserRelationsOrientationEtablissementAccueil},
    {"RelationsSpecialiteEtablissementAccueil", InitialiserRelationsSpecialiteEtablissementAccueil,
     FinaliserRelationsSpecialiteEtablissementAccueil},
    {"RelationsSpecialiteOption", InitialiserRelationsSpecialiteOption, FinaliserRelationsSpecialiteOption},
    {"RelationsOptionEtablissementAccueil", InitialiserRelationsOptionEtablissementAccueil, FinaliserRelationsOptionEtablissementAccueil},
    {"OrientationDonnees", InstallerOrientationDonnees, RetirerOrientationDonnees},
};

// The links whose end a load left at 0 go, each through its table's deletion: the languages'
// links on a base older than 8.0.0.12 or when the repairs are asked, the orientations' and the
// specialities' option links when they are asked.
constexpr PasseChargement kPassesOrientation[] = {
    {MomentChargement::Apres, EtapeChargement::ReferenceOrientations, [](const ContexteChargement& contexte) {
         // The file import is for the main base alone, neither another base nor a teacher's file,
         // and only when the base predates 3.0.1.0.
         if (!contexte.AutreBase && !contexte.FichierProfesseur && EstVersionFichierAnterieure(3, 0, 1, 0)) ImporterFichierOrientations();
     }},
    {MomentChargement::Verification, EtapeChargement::ReferencesOrientationReparer, [](const ContexteChargement& contexte) {
         if (contexte.AutreBase) return;
         if (EstVersionFichierAnterieure(8, 0, 0, 12) || contexte.Reparation) RelationsEtablissementAccueilLV1Reparer();
         if (!contexte.Reparation) return;
         RelationsOrientationEtablissementAccueilReparer();
         RelationsSpecialiteOptionReparer();
     }},
};

} // namespace

// The array has static storage, so the list stays valid for the whole run, as does the one below.
ListeModules ModulesOrientation() { return kModulesOrientation; }

ListePasses PassesOrientation() { return kPassesOrientation; }

} // namespace tvl
