/*
 * Turns the texts of an import line into record numbers, creating the record when the base has
 * none, and reads a few coded texts. The TrouverOuCreer functions share one contract: the output
 * is zeroed first, then receives the number found or created, and the result is true only for a
 * creation. False with a number therefore means found, and false with zero means that the input
 * was refused or the creation failed. Numbers are read from the table's current record, so nothing
 * may move the cursor between a search or creation and that reading. Each creation is counted in
 * the pass state.
 */
#include "imports/texte/RecherchesImport.h"

#include <sstream>
#include <vector>

#include "foundation/ChaineUnicode.h"
#include "imports/texte/LignesImport.h"
#include "platform/windows/Collation.h"
#include "platform/windows/CodePages.h"
#include "tables/LignesImportLues.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {

std::string RognerRechercheImport(const std::string& t) {
    size_t debut = 0, fin = t.size();
    while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
    while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
    return t.substr(debut, fin - debut);
}

// Counts bytes. Callers cut before searching as well as before creating, so that an overlong text
// finds again the record it made on an earlier line.
std::string CouperRechercheImport(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

// A record made for a line: counted, and listed in the report with the line being applied.
void NoterFaitEnCheminImport(int32_t& compteur, const GenreFaitEnChemin* genre, const std::string& nom) {
    ++compteur;
    TEtatPasseImport& e = EtatPasseImport();
    // Without a genre the record is counted but not listed. A LigneSource of zero gives way to
    // NumeroLigne, so that the entry still names a line.
    if (genre) e.Bilan.FaitEnChemin(*genre, nom, e.Source, e.LigneSource ? e.LigneSource : e.NumeroLigne);
}

// Constants because the genre is passed by address, null standing for a kind that is not listed.
constexpr GenreFaitEnChemin kFaitClasseImport = GenreFaitEnChemin::Classe;
constexpr GenreFaitEnChemin kFaitGroupeImport = GenreFaitEnChemin::Groupe;
constexpr GenreFaitEnChemin kFaitMatiereImport = GenreFaitEnChemin::Matiere;

// Compares exact texts, unlike the search in TrouverOuCreerEntreprise: a company found as "Evry"
// is rewritten when the line brings "Évry".
bool EntreprisesEgalesImport(const Entreprise& a, const Entreprise& b) {
    if (a.RaisonSociale.Texte() != b.RaisonSociale.Texte() || a.CodePostal.Texte() != b.CodePostal.Texte() ||
        a.Ville.Texte() != b.Ville.Texte() || a.Pays != b.Pays)
        return false;
    for (int i = 0; i < 4; ++i)
        if (a.Adresse[i].Texte() != b.Adresse[i].Texte()) return false;
    return true;
}

} // namespace

bool TrouverOuCreerMatiere(const std::string& code, const std::string& libelle, uint32_t metaMatiere, uint32_t couleur,
                           uint32_t& matiere) {
    matiere = 0;
    const std::string l = CouperRechercheImport(libelle, 30), c = CouperRechercheImport(code, 16);
    if (l.empty()) return false;
    const std::string majuscules = win::UpperCase1252(l);
    // accepted on the label alone, in capitals: "maths" is the base's MATHS whatever its code
    matiere = ChercherDansUnite(UniteMatieres(), [&] { return win::UpperCase1252(MatiereCourante().Libelle.Texte()) == majuscules; });
    if (matiere) return false;
    // Without a code, the first 16 bytes of the label serve, in the line's own case: "Sciences
    // economiques" is stored as "SCIENCES ECONOMIQUES" with the code "Sciences economi".
    if (!CreerMatiere(majuscules, c.empty() ? CouperRechercheImport(l, 16) : c, metaMatiere, couleur, true)) return false;
    matiere = NumeroCourant(UniteMatieres());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbMatieres, &kFaitMatiereImport, majuscules);
    return true;
}

bool TrouverOuCreerProfesseur(const std::string& nom, const std::string& prenom, uint32_t& professeur) {
    professeur = 0;
    const std::string n = CouperRechercheImport(nom, 30), p = CouperRechercheImport(prenom, 16);
    // The surname is required, while an empty first name still takes part in the search and the
    // creation.
    if (n.empty()) return false;
    if (ProfesseursTrouverParNomPrenom(n, p)) {
        professeur = NumeroCourant(UniteProfesseurs());
        return false;
    }
    if (!CreerProfesseur(n, p)) return false;
    professeur = NumeroCourant(UniteProfesseurs());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbProfesseurs, nullptr, n);
    return true;
}

bool TrouverOuCreerCivilite(const std::string& libelle, uint32_t& civilite) {
    civilite = 0;
    const std::string l = CouperRechercheImport(libelle, 20);
    if (l.empty()) return false;
    if (CivilitesTrouverParLibelle(l)) {
        civilite = NumeroCourant(UniteCivilites());
        return false;
    }
    if (!CreerCivilite(l)) return false;
    civilite = NumeroCourant(UniteCivilites());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbCivilites, nullptr, l);
    return true;
}

bool TrouverOuCreerClasse(const std::string& nom, uint32_t& classe) {
    classe = 0;
    // Cut first, then trimmed, so that a cut falling just after a word leaves no blank at the end
    // that would spoil the exact comparison. Leading blanks count among the 30 bytes.
    const std::string n = RognerRechercheImport(CouperRechercheImport(nom, 30));
    if (n.empty()) return false;
    // The match is exact, case included: "6A" and "6a" are two classes.
    classe = ChercherDansUnite(UniteClasses(), [&] { return ClasseCourante().Nom.Texte() == n; });
    if (classe) return false;
    if (!CreerClasse(n)) return false;
    classe = NumeroCourant(UniteClasses());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbClasses, &kFaitClasseImport, n);
    return true;
}

bool TrouverOuCreerGroupe(const std::string& nom, uint32_t& groupe) {
    groupe = 0;
    // Same order as for classes: "Groupe espagnol 2" is cut to "Groupe espagnol " and trimmed to
    // "Groupe espagnol".
    const std::string n = RognerRechercheImport(CouperRechercheImport(nom, 16));
    if (n.empty()) return false;
    if (GroupesTrouverParNom(n)) {
        groupe = NumeroCourant(UniteGroupes());
        return false;
    }
    if (!GroupesCreer(n)) return false;
    groupe = NumeroCourant(UniteGroupes());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbGroupes, &kFaitGroupeImport, n);
    return true;
}

bool TrouverOuCreerService(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t& identService, bool principal,
                           uint32_t rattachement, uint32_t professeur) {
    identService = 0;
    // A service needs a subject, a teacher and at least a class or a group; otherwise nothing is
    // searched or created.
    if (matiere == 0 || professeur == 0 || (classe == 0 && groupe == 0)) return false;
    if (ServicesTrouver(principal, matiere, classe, groupe, professeur)) {
        identService = ServiceCourant().Ident;
        return false;
    }
    Service s{};
    // Both initialisations come before the assignments, so that the values of the line win over
    // the defaults.
    ServicesInitialiserEnregistrement(s);
    ServiceInitialiserParDefaut(s);
    s.Matiere = matiere;
    s.Classe = classe;
    s.Groupe = groupe;
    s.Professeur = professeur;
    s.Principal = principal ? 1 : 0;
    // The attachment is taken for a service that is not principal, or that has both a class and a
    // group. A principal service with only one of them ignores the argument and keeps the
    // initialised value.
    if (!principal || (classe != 0 && groupe != 0)) s.Rattachement = rattachement;
    if (!ServicesCreer(s, nullptr, true)) return false;
    identService = ServiceCourant().Ident;
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbServices, nullptr, {});
    return true;
}

// An existing coefficient is never changed: with one already there for the subject and class,
// where Simulation and Jeu are 0, the result is false and the given value is dropped.
bool CreerCoefficientGeneralSiAbsent(uint32_t matiere, uint32_t classe, TNote coefficient) {
    const uint32_t trouve = ChercherDansUnite(UniteCoefficientsGeneraux(), [&] {
        const CoefficientGeneral& c = CoefficientGeneralCourant();
        return c.Matiere == matiere && c.Simulation == 0 && c.Jeu == 0 && c.Classe == classe;
    });
    return trouve == 0 && CoefficientGeneralCreer(matiere, 0, 0, classe, coefficient, 1);
}

bool TrouverOuCreerAgent(const std::string& nom, const std::string& prenoms, uint32_t& agent) {
    agent = 0;
    const std::string n = CouperRechercheImport(nom, 30), p = CouperRechercheImport(prenoms, 16);
    if (n.empty()) return false;
    // Name and first names must both match exactly, after the same cuts as at creation.
    agent = ChercherDansUnite(UniteAgents(), [&] { return AgentCourant().Nom.Texte() == n && AgentCourant().Prenoms.Texte() == p; });
    if (agent) return false;
    if (!CreerAgent(n, p)) return false;
    agent = NumeroCourant(UniteAgents());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbAgents, nullptr, n);
    return true;
}

bool TrouverOuCreerFonction(const std::string& libelle, uint32_t& fonction) {
    fonction = 0;
    const std::string l = CouperRechercheImport(libelle, 30);
    if (l.empty()) return false;
    if (FonctionsTrouverParNom(l)) {
        fonction = NumeroCourant(UniteFonctions());
        return false;
    }
    if (!CreerFonction(l, true)) return false;
    fonction = NumeroCourant(UniteFonctions());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbFonctions, nullptr, l);
    return true;
}

bool TrouverOuCreerEntreprise(const Entreprise& image, uint32_t& entreprise) {
    entreprise = 0;
    if (image.RaisonSociale.Texte().empty()) return false;
    // every company is compared, not only those after the name's place in the index: an accented
    // name may sort before its unaccented twin
    entreprise = ChercherDansUnite(UniteEntreprises(), [&] {
        const Entreprise& e = EntrepriseCourante();
        // ComparerSansAccents is true on a difference, hence the negations. The last two address
        // lines take no part in the match, yet a difference there still leads to a rewrite below.
        return !ComparerSansAccents(e.RaisonSociale.Texte(), image.RaisonSociale.Texte()) &&
               !ComparerSansAccents(e.CodePostal.Texte(), image.CodePostal.Texte()) &&
               !ComparerSansAccents(e.Ville.Texte(), image.Ville.Texte()) &&
               !ComparerSansAccents(e.Adresse[0].Texte(), image.Adresse[0].Texte()) &&
               !ComparerSansAccents(e.Adresse[1].Texte(), image.Adresse[1].Texte());
    });
    if (entreprise) {
        Entreprise ecrite = image;
        // The file key and the number come from the record found, not from the image, so that the
        // write targets that record.
        ecrite.CleFichier = EntrepriseCourante().CleFichier;
        ecrite.Ident = EntrepriseCourante().Ident;
        // a company equal to what the base holds is not rewritten: nothing journalled
        if (!EntreprisesEgalesImport(ecrite, EntrepriseCourante())) ModifierEntreprise(ecrite);
        return false;
    }
    if (!CreerEntreprise(image.RaisonSociale.Texte())) return false;
    entreprise = NumeroCourant(UniteEntreprises());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbEntreprises, nullptr, image.RaisonSociale.Texte());
    // The creation takes only the name; the address and the rest of the image follow in this
    // second write, under the identity the new record has just received.
    Entreprise ecrite = image;
    ecrite.CleFichier = EntrepriseCourante().CleFichier;
    ecrite.Ident = EntrepriseCourante().Ident;
    if (!EntreprisesEgalesImport(ecrite, EntrepriseCourante())) ModifierEntreprise(ecrite);
    return true;
}

bool TrouverOuCreerMaitreDeStage(const std::string& nom, const std::string& prenoms, uint32_t& maitre) {
    maitre = 0;
    // The limits differ from those of agents and teachers: 20 bytes for the name, 25 for the first
    // names.
    const std::string n = CouperRechercheImport(nom, 20), p = CouperRechercheImport(prenoms, 25);
    if (n.empty()) return false;
    maitre = ChercherDansUnite(UniteMaitresDeStage(),
                               [&] { return MaitreDeStageCourant().Nom.Texte() == n && MaitreDeStageCourant().Prenoms.Texte() == p; });
    if (maitre) return false;
    if (!CreerMaitreDeStage(n, p)) return false;
    maitre = NumeroCourant(UniteMaitresDeStage());
    NoterFaitEnCheminImport(EtatPasseImport().Compteurs.NbMaitresDeStage, nullptr, n);
    return true;
}

// Takes a leading civility if it is known, the last word as first name and what lies between as
// surname: with "Mme" known, "Mme A B C" gives "Mme", "A B" and "C".
void DecouperCiviliteNomPrenom(const std::string& texte, bool modeUnEspace, std::string& civilite, std::string& nom,
                               std::string& prenom, const std::function<bool(const std::string&)>& estCivilite) {
    civilite.clear();
    nom.clear();
    prenom.clear();
    std::vector<std::string> mots;
    std::istringstream flux(texte);
    // Extraction splits on runs of white space, so the surname is rebuilt with single spaces
    // whatever the text held.
    for (std::string m; flux >> m;) mots.push_back(m);
    if (mots.empty()) return;
    // A word alone is taken as the surname, even if it is a known civility.
    if (mots.size() == 1) {
        nom = mots[0];
        return;
    }
    // The caller's test, when given, replaces the lookup in the base.
    auto connue = [&](const std::string& c) { return estCivilite ? estCivilite(c) : IdentCiviliteParLibelle(c) != 0; };
    size_t debut = 0;
    if (connue(mots[0])) {
        civilite = mots[0];
        debut = 1;
    }
    if (mots.size() - debut == 1) {
        nom = mots[debut];
        return;
    }
    // For "A B" with "A" unknown, this gives civility "A" and surname "B"; in the single-space
    // mode the code below gives surname "A" and first name "B".
    if (mots.size() == 2 && debut == 0 && !modeUnEspace) {
        // outside the single-space mode the one word before the space stays a civility
        civilite = mots[0];
        nom = mots[1];
        return;
    }
    // At least two words remain here, so neither surname nor first name ends up empty.
    for (size_t i = debut; i + 1 < mots.size(); ++i) nom += (nom.empty() ? "" : " ") + mots[i];
    prenom = mots.back();
}

// The rank in the table is the value returned, so the order of the texts matters. The match is
// exact, and an unknown text gives 0, the same as "Aucun".
uint8_t PeriodiciteDepuisTexte(const std::string& texte) {
    static const char* const kPeriodicites[] = {"Aucun", "Trimestrielle", "Semestrielle", "Annuelle", "Multiple"};
    for (uint8_t i = 0; i < 5; ++i)
        if (texte == kPeriodicites[i]) return i;
    return 0;
}

// True means that the texts differ. Both are trimmed, brought to ASCII through Unicode and put in
// capitals before the comparison, so outer blanks and case do not count.
bool ComparerSansAccents(const std::string& a, const std::string& b) {
    auto replier = [](const std::string& t) {
        std::u16string u;
        TChaineUnicode::ConvertirCodePageVersUnicode(RognerRechercheImport(t), win::kCodePage1252, u);
        std::string ascii;
        TChaineUnicode::ConvertirUnicodeVersCodePage(u, win::kCodePageAscii, ascii);
        return win::UpperCase1252(ascii);
    };
    return replier(a) != replier(b);
}

// The output is cleared before the input is read, so the two must not be the same string. "01
// 23-45" gives "012345".
void GarderChiffres(const std::string& texte, std::string& resultat) {
    resultat.clear();
    for (const char c : texte)
        if (c >= '0' && c <= '9') resultat += c;
}

// Tries the text that TexteNiveauASSR gives for each level from 1 to 3, so reading follows that
// function's wording. Zero means that none matched exactly.
uint8_t NiveauASSRDepuisTexte(const std::string& texte) {
    for (uint8_t n = 1; n <= 3; ++n) {
        std::string t;
        TexteNiveauASSR(n, t);
        if (texte == t) return n;
    }
    return 0;
}

// Works as NiveauASSRDepuisTexte does, with the texts of TexteNiveauB2I.
uint8_t NiveauB2IDepuisTexte(const std::string& texte) {
    for (uint8_t n = 1; n <= 3; ++n) {
        std::string t;
        TexteNiveauB2I(n, t);
        if (texte == t) return n;
    }
    return 0;
}

// Only a lone capital O counts: "o", "Oui" and "O " are all false.
bool EstOuiCourt(const std::string& texte) { return texte == "O"; }

} // namespace tvl
