#include "communication/letters/RubriquesFusion.h"

#include <algorithm>
#include <vector>

namespace tvl {

namespace {

constexpr GenreRubrique ChampRubrique = GenreRubrique::Champ, TitreRubrique = GenreRubrique::Titre,
                        SeparateurRubrique = GenreRubrique::Separateur;

// Names and descriptions in UTF-8, written as escapes: the sources hold no byte above 127.
constexpr RubriqueFusion kRubriquesEleves[] = {
    {"NumeroCourrier", "Numero du courrier", ChampRubrique},
    {"Date", "Date du jour d'impression", ChampRubrique},
    {"Ann\xC3\xA9" "e Scolaire", "Ann\xC3\xA9" "e Scolaire", ChampRubrique},
    {"Etablissement", "Etablissement", ChampRubrique},
    {"Ville", "Ville", ChampRubrique},
    {"AdresseSiteInternet", "Adresse site internet", ChampRubrique},
    {"--- El\xC3\xA8ve ---", "                ----- ELEVE -----", TitreRubrique},
    {"Nom", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nom", "Pr\xC3\xA9nom", ChampRubrique},
    {"AutresPr\xC3\xA9noms", "Autres pr\xC3\xA9noms", ChampRubrique},
    {"Classe", "Classe", ChampRubrique},
    {"DateNais.", "Date de naissance", ChampRubrique},
    {"LieuNais.", "Lieu de naissance", ChampRubrique},
    {"R\xC3\xA9gime", "R\xC3\xA9gime", ChampRubrique},
    {"IdentifiantEleve", "Identifiant de connexion (Espace El\xC3\xA8ves)", ChampRubrique},
    {"MotDePasseEleve", "Mot de passe (Espace El\xC3\xA8ves)", ChampRubrique},
    {"IdentifiantENT", "Identifiant ENT", ChampRubrique},
    {"--- Absence ---", "               ----- ABSENCES -----", TitreRubrique},
    {"N Abs.", "Nombre d'absences", ChampRubrique},
    {"\xC2\xBDj Abs.", "Nombre de 1/2 journ\xC3\xA9" "es d'absences (bulletin)", ChampRubrique},
    {"Absences", "Liste des absences (dates et heures)", ChampRubrique},
    {"Absences perso.", "Absences personnalis\xC3\xA9" "es", ChampRubrique},
    {"--- Retards ---", "               ----- RETARDS -----", TitreRubrique},
    {"N Ret.", "Nombre de retards", ChampRubrique},
    {"Retards", "Liste des retards", ChampRubrique},
    {"Retards perso.", "Retards personnalis\xC3\xA9s", ChampRubrique},
    {"-- Absences aux repas --", "               ----- ABSENCES AUX REPAS -----", TitreRubrique},
    {"N Abs. repas", "Nombre d'absences repas", ChampRubrique},
    {"Absences repas", "Liste des absences aux repas", ChampRubrique},
    {"--- Retenues ---", "               ----- RETENUES -----", TitreRubrique},
    {"Nb Retenues", "Nombre de retenues", ChampRubrique},
    {"TotalHRetenue", "Nombre total d'heures de retenues", ChampRubrique},
    {"Retenues", "Liste des retenues", ChampRubrique},
    {"Retenues perso.", "Retenues personnalis\xC3\xA9" "es", ChampRubrique},
    {"-- Exclusion de cours --", "          ----- EXCLUSION DE COURS -----", TitreRubrique},
    {"Nb Exclusions", "Nombre d'exclusion de cours", ChampRubrique},
    {"Exclusions", "Liste des exclusions", ChampRubrique},
    {"Exclusion perso.", "Exclusions personnalis\xC3\xA9" "es", ChampRubrique},
    {"- Travail Interet Gen. -", "      ----- TRAVAIL D'INTERET GENERAL -----", TitreRubrique},
    {"TIG", "Liste des TIG", ChampRubrique},
    {"TIG perso.", "TIG personnalis\xC3\xA9s", ChampRubrique},
    {"--- Devoir Supp. ---", "         ----- DEVOIR SUPPLEMENTAIRE -----", TitreRubrique},
    {"Devoir supp.", "Liste des devoirs suppl\xC3\xA9mentaires", ChampRubrique},
    {"Devoir perso.", "Devoirs suppl\xC3\xA9mentaires personnalis\xC3\xA9s", ChampRubrique},
    {"--- Autres ---", "           ----- AUTRES PUNITIONS -----", TitreRubrique},
    {"Punition", "Liste des punitions", ChampRubrique},
    {"Punition perso.", "Punitions personnalis\xC3\xA9" "es", ChampRubrique},
    {"--- Sanctions ---", "              ----- SANCTIONS -----", TitreRubrique},
    {"Sanction", "Liste des sanctions", ChampRubrique},
    {"Sanction perso.", "Sanctions personnalis\xC3\xA9" "es", ChampRubrique},
    {"--- Responsable ---", "             ----- RESPONSABLE -----", TitreRubrique},
    {"CivResp.", "Civilit\xC3\xA9", ChampRubrique},
    {"NomResp.", "Civ + Nom + Pr\xC3\xA9nom", ChampRubrique},
    {"NomFamResp.", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nomResp.", "Pr\xC3\xA9nom", ChampRubrique},
    {"AdrLigne1Resp.", "Adresse - ligne 1", ChampRubrique},
    {"AdrLigne2Resp.", "Adresse - ligne 2", ChampRubrique},
    {"AdrLigne3Resp.", "Adresse - ligne 3", ChampRubrique},
    {"AdrLigne4Resp.", "Adresse - ligne 4", ChampRubrique},
    {"CodePostalResp.", "Code Postal", ChampRubrique},
    {"VilleResp.", "Ville", ChampRubrique},
    {"PaysResp.", "Pays", ChampRubrique},
    {"TelPortableResp", "T\xC3\xA9l\xC3\xA9phone portable", ChampRubrique},
    {"IdentifiantConnexionResp", "Identifiant de connexion (Espace Parents)", ChampRubrique},
    {"MotPasseResp", "Mot de passe (Espace Parents)", ChampRubrique},
    {"IdentifiantENTResp", "Identifiant ENT", ChampRubrique},
    {"Id_Mdp_EspaceEleve", "Identifiant et mot de passe de l'Espace El\xC3\xA8ves", ChampRubrique},
    {"---------------", "               ------------------", SeparateurRubrique},
    {"AdresseEnveloppe", "Nom et adresse pour enveloppe \xC3\xA0 fen\xC3\xAAtre", ChampRubrique},
};
constexpr RubriqueFusion kRubriquesProfesseurs[] = {
    {"NumeroCourrier", "Numero du courrier", ChampRubrique},
    {"Date", "Date du jour d'impression", ChampRubrique},
    {"Ann\xC3\xA9" "e Scolaire", "Ann\xC3\xA9" "e Scolaire", ChampRubrique},
    {"Etablissement", "Etablissement", ChampRubrique},
    {"Ville", "Ville", ChampRubrique},
    {"AdresseSiteInternet", "Adresse site internet", ChampRubrique},
    {"--- Professeur ---", "  ----- PROFESSEUR -----", TitreRubrique},
    {"CivProf", "Civilit\xC3\xA9", ChampRubrique},
    {"NomProf", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nomProf", "Pr\xC3\xA9nom", ChampRubrique},
    {"AdrLigne1Prof", "Adresse - ligne 1", ChampRubrique},
    {"AdrLigne2Prof", "Adresse - ligne 2", ChampRubrique},
    {"AdrLigne3Prof", "Adresse - ligne 3", ChampRubrique},
    {"AdrLigne4Prof", "Adresse - ligne 4", ChampRubrique},
    {"CodePostalProfesseur", "Code Postal", ChampRubrique},
    {"VilleProfesseur", "Ville", ChampRubrique},
    {"IdentifiantProfesseur", "Identifiant enseignant", ChampRubrique},
    {"MotDePasseProfesseur", "Mot de passe enseignant", ChampRubrique},
    {"IdentifiantENTProfesseur", "Identifiant ENT", ChampRubrique},
    {"---------------", "               ------------------", SeparateurRubrique},
    {"AdresseEnveloppe", "Nom et adresse pour enveloppe \xC3\xA0 fen\xC3\xAAtre", ChampRubrique},
};
constexpr RubriqueFusion kRubriquesResponsables[] = {
    {"Numero du courrier", "Numero du courrier", ChampRubrique},
    {"Date", "Date du jour d'impression", ChampRubrique},
    {"Ann\xC3\xA9" "e Scolaire", "Ann\xC3\xA9" "e Scolaire", ChampRubrique},
    {"Etablissement", "Etablissement", ChampRubrique},
    {"Ville", "Ville", ChampRubrique},
    {"AdresseSiteInternet", "Adresse site internet", ChampRubrique},
    {"--- Responsable ---", "             ----- RESPONSABLE -----", TitreRubrique},
    {"CivResp.", "Civilit\xC3\xA9", ChampRubrique},
    {"NomResp.", "Civ + Nom + Pr\xC3\xA9nom", ChampRubrique},
    {"NomFamResp.", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nomResp.", "Pr\xC3\xA9nom", ChampRubrique},
    {"AdrLigne1Resp.", "Adresse - ligne 1", ChampRubrique},
    {"AdrLigne2Resp.", "Adresse - ligne 2", ChampRubrique},
    {"AdrLigne3Resp.", "Adresse - ligne 3", ChampRubrique},
    {"AdrLigne4Resp.", "Adresse - ligne 4", ChampRubrique},
    {"CodePostalResp.", "Code Postal", ChampRubrique},
    {"VilleResp.", "Ville", ChampRubrique},
    {"PaysResp.", "Pays", ChampRubrique},
    {"TelPortableResp", "T\xC3\xA9l\xC3\xA9phone portable", ChampRubrique},
    {"IdentifiantConnexionResp", "Identifiant de connexion (Espace Parents)", ChampRubrique},
    {"MotPasseResp", "Mot de passe (Espace Parents)", ChampRubrique},
    {"IdentifiantENTResp", "Identifiant ENT", ChampRubrique},
    {"Id_Mdp_EspaceEleve", "Identifiant et mot de passe pour l'Espace El\xC3\xA8ves", ChampRubrique},
    {"ElevesDuResp", "Enfant(s)", ChampRubrique},
    {"---------------", "               ------------------", SeparateurRubrique},
    {"AdresseEnveloppe", "Nom et adresse pour enveloppe \xC3\xA0 fen\xC3\xAAtre", ChampRubrique},
};
constexpr RubriqueFusion kRubriquesMaitresDeStage[] = {
    {"NumeroCourrier", "Numero du courrier", ChampRubrique},
    {"Date", "Date du jour d'impression", ChampRubrique},
    {"Ann\xC3\xA9" "e Scolaire", "Ann\xC3\xA9" "e Scolaire", ChampRubrique},
    {"Etablissement", "Etablissement", ChampRubrique},
    {"Ville", "Ville", ChampRubrique},
    {"AdresseSiteInternet", "Adresse site internet", ChampRubrique},
    {"--- Ma\xC3\xAEtre de stage ---", "           ----- MAITRE DE STAGE -----", TitreRubrique},
    {"CivMStg.", "Civilit\xC3\xA9", ChampRubrique},
    {"NomMStg.", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nomMStg.", "Pr\xC3\xA9nom", ChampRubrique},
    {"NomEntreprise", "Nom de l'entreprise", ChampRubrique},
    {"AdrLigne1MaitreStage", "Adresse - ligne 1", ChampRubrique},
    {"AdrLigne2MaitreStage", "Adresse - ligne 2", ChampRubrique},
    {"AdrLigne3MaitreStage", "Adresse - ligne 3", ChampRubrique},
    {"AdrLigne4MaitreStage", "Adresse - ligne 4", ChampRubrique},
    {"CodePostalMaitreStage", "Code Postal", ChampRubrique},
    {"VilleMaitreStage", "Ville", ChampRubrique},
    {"ElevesMaitreStage", "El\xC3\xA8ves du ma\xC3\xAEtre de stage", ChampRubrique},
    {"IdentifiantConnexionMStg", "Identifiant de connexion (Espace Entreprises)", ChampRubrique},
    {"MotPasseMaitreStage", "Mot de passe (Espace Entreprises)", ChampRubrique},
    {"---- Absence ----", "               ----- ABSENCES -----", TitreRubrique},
    {"Nom", "Nom du stagiaire", ChampRubrique},
    {"Pr\xC3\xA9nom", "Pr\xC3\xA9nom du stagiaire", ChampRubrique},
    {"N Abs.", "Nombre d'absences", ChampRubrique},
    {"\xC2\xBDj Abs.", "Nombre de 1/2 journ\xC3\xA9" "es d'absences (bulletin)", ChampRubrique},
    {"Absences", "Liste des absences (dates et heures)", ChampRubrique},
    {"Absences perso.", "Absences personnalis\xC3\xA9" "es", ChampRubrique},
    {"---- Retards ----", "               ----- RETARDS -----", TitreRubrique},
    {"N Ret.", "Nombre de retards", ChampRubrique},
    {"Retards", "Liste des retards", ChampRubrique},
    {"Retards perso.", "Retards personnalis\xC3\xA9s", ChampRubrique},
    {"---------------", "               ------------------", SeparateurRubrique},
    {"AdresseEnveloppeM", "Nom et adresse pour enveloppe \xC3\xA0 fen\xC3\xAAtre", ChampRubrique},
};
constexpr RubriqueFusion kRubriquesPersonnels[] = {
    {"NumeroCourrier", "Numero du courrier", ChampRubrique},
    {"Date", "Date du jour d'impression", ChampRubrique},
    {"Ann\xC3\xA9" "e Scolaire", "Ann\xC3\xA9" "e Scolaire", ChampRubrique},
    {"Etablissement", "Etablissement", ChampRubrique},
    {"Ville", "Ville", ChampRubrique},
    {"AdresseSiteInternet", "Adresse site internet", ChampRubrique},
    {"--- Personnel ---", "  ----- PERSONNEL -----", TitreRubrique},
    {"CivPrsn", "Civilit\xC3\xA9", ChampRubrique},
    {"NomPrsn", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nomPrsn", "Pr\xC3\xA9nom", ChampRubrique},
    {"AdrLigne1Prsn", "Adresse - ligne 1", ChampRubrique},
    {"AdrLigne2Prsn", "Adresse - ligne 2", ChampRubrique},
    {"AdrLigne3Prsn", "Adresse - ligne 3", ChampRubrique},
    {"AdrLigne4Prsn", "Adresse - ligne 4", ChampRubrique},
    {"CodePostalPrsn", "Code Postal", ChampRubrique},
    {"VillePrsn", "Ville", ChampRubrique},
    {"---------------", "               ------------------", SeparateurRubrique},
    {"AdresseEnveloppePrsn", "Nom et adresse pour enveloppe \xC3\xA0 fen\xC3\xAAtre", ChampRubrique},
};
constexpr RubriqueFusion kRubriquesInspecteurs[] = {
    {"NumeroCourrier", "Numero du courrier", ChampRubrique},
    {"Date", "Date du jour d'impression", ChampRubrique},
    {"Ann\xC3\xA9" "e Scolaire", "Ann\xC3\xA9" "e Scolaire", ChampRubrique},
    {"Etablissement", "Etablissement", ChampRubrique},
    {"Ville", "Ville", ChampRubrique},
    {"AdresseSiteInternet", "Adresse site internet", ChampRubrique},
    {"--- IPR ---", "  ----- IPR -----", TitreRubrique},
    {"CivIPR", "Civilit\xC3\xA9", ChampRubrique},
    {"NomIPR", "Nom", ChampRubrique},
    {"Pr\xC3\xA9nomIPR", "Pr\xC3\xA9nom", ChampRubrique},
    {"AdrLigne1IPR", "Adresse - ligne 1", ChampRubrique},
    {"AdrLigne2IPR", "Adresse - ligne 2", ChampRubrique},
    {"AdrLigne3IPR", "Adresse - ligne 3", ChampRubrique},
    {"AdrLigne4IPR", "Adresse - ligne 4", ChampRubrique},
    {"CodePostalIPR", "Code Postal", ChampRubrique},
    {"VilleIPR", "Ville", ChampRubrique},
    {"IdentifiantIPR", "Identifiant Inspecteur p\xC3\xA9" "dagogique", ChampRubrique},
    {"MotDePasseIPR", "Mot de passe Inspecteur p\xC3\xA9" "dagogique", ChampRubrique},
    {"---------------", "               ------------------", SeparateurRubrique},
    {"AdresseEnveloppeIPR", "Nom et adresse pour enveloppe \xC3\xA0 fen\xC3\xAAtre", ChampRubrique},
};

// Ranges of entries, both ends included.
struct PlageRubriques {
    int Premier, Dernier;
};

bool DansPlagesRubriques(int n, const std::vector<PlageRubriques>& plages) {
    return std::any_of(plages.begin(), plages.end(), [n](const PlageRubriques& p) { return n >= p.Premier && n <= p.Dernier; });
}

std::vector<int> RetenirRubriques(int nombre, auto offert) {
    std::vector<int> v;
    for (int n = 0; n < nombre; ++n)
        if (offert(n)) v.push_back(n);
    return v;
}

// The school-life sections (entries 17 to 49) a pupil category speaks of.
std::vector<PlageRubriques> SectionsEleve(uint8_t categorie) {
    switch (categorie) {
    case 0: return {{17, 28}};
    case 1: return {{17, 21}, {26, 28}};
    case 2: return {{22, 25}};
    case 19: return {{26, 28}};
    case 3: return {{41, 43}};
    case 4: return {{29, 33}};
    case 5: return {{34, 37}};
    case 6: return {{38, 40}};
    case 7: return {{44, 46}};
    case 8: return {{29, 46}};
    case 9: return {{47, 49}};
    default: return {};
    }
}

std::vector<PlageRubriques> SectionsMaitreDeStage(uint8_t categorie) {
    switch (categorie) {
    case 14: return {{20, 30}};
    case 15: return {{20, 26}};
    case 16: return {{21, 22}, {27, 30}};
    default: return {};
    }
}

} // namespace

CatalogueRubriques CatalogueDeCategorie(uint8_t categorie) {
    if (categorie <= 10 || categorie == 19) return CatalogueRubriques::Eleves;
    switch (categorie) {
    case 11: return CatalogueRubriques::Professeurs;
    case 12: return CatalogueRubriques::Responsables;
    case 13: case 14: case 15: case 16: return CatalogueRubriques::MaitresDeStage;
    case 17: return CatalogueRubriques::Personnels;
    case 18: return CatalogueRubriques::Inspecteurs;
    default: return CatalogueRubriques::Aucun;
    }
}

std::span<const RubriqueFusion> EntreesCatalogue(CatalogueRubriques catalogue) {
    switch (catalogue) {
    case CatalogueRubriques::Eleves: return kRubriquesEleves;
    case CatalogueRubriques::Professeurs: return kRubriquesProfesseurs;
    case CatalogueRubriques::Responsables: return kRubriquesResponsables;
    case CatalogueRubriques::MaitresDeStage: return kRubriquesMaitresDeStage;
    case CatalogueRubriques::Personnels: return kRubriquesPersonnels;
    case CatalogueRubriques::Inspecteurs: return kRubriquesInspecteurs;
    case CatalogueRubriques::Aucun: break;
    }
    return {};
}

QString JetonRubrique(CatalogueRubriques catalogue, int numero) {
    const std::span<const RubriqueFusion> entrees = EntreesCatalogue(catalogue);
    const size_t n = static_cast<uint8_t>(numero);
    if (n >= entrees.size()) return {};
    return QChar(0xAB) + QString::fromUtf8(entrees[n].Nom) + QChar(0xBB);
}

std::vector<int> RubriquesOffertes(uint8_t categorie, bool administrateur) {
    return RubriquesOffertes(CatalogueDeCategorie(categorie), categorie, administrateur);
}

std::vector<int> RubriquesOffertes(CatalogueRubriques catalogue, uint8_t categorie, bool administrateur) {
    if (CatalogueDeCategorie(categorie) != catalogue) return {};
    const int nombre = static_cast<int>(EntreesCatalogue(catalogue).size());
    switch (catalogue) {
    case CatalogueRubriques::Eleves: {
        const auto sections = SectionsEleve(categorie);
        // The ENT identifiers and the pupil space's pair are never offered.
        return RetenirRubriques(nombre, [&](int n) {
            if (n == 16 || n == 65 || n == 66) return false;
            return n <= 15 || n >= 50 || DansPlagesRubriques(n, sections);
        });
    }
    case CatalogueRubriques::Professeurs:
        // The teachers' login, password and ENT identifier are never offered.
        return RetenirRubriques(nombre, [&](int n) {
            if (n >= 16 && n <= 18) return false;
            return n != 5 || administrateur;
        });
    case CatalogueRubriques::Responsables:
        // The parents' space login, password and ENT identifier for an administrator only.
        return RetenirRubriques(nombre, [&](int n) { return n < 19 || n > 21 || administrateur; });
    case CatalogueRubriques::MaitresDeStage: {
        const auto sections = SectionsMaitreDeStage(categorie);
        return RetenirRubriques(nombre, [&](int n) {
            if (n == 5 || n == 18 || n == 19) return administrateur;
            return n <= 19 || n >= 31 || DansPlagesRubriques(n, sections);
        });
    }
    case CatalogueRubriques::Personnels:
    case CatalogueRubriques::Inspecteurs: return RetenirRubriques(nombre, [](int) { return true; });
    case CatalogueRubriques::Aucun: break;
    }
    return {};
}

} // namespace tvl
