#include "admin/profiles/LignesAutorisationsProf.h"

#include <algorithm>
#include <cstring>

namespace tvl {

namespace {

constexpr int T_LignesAutorisationsProf = kColAutProf, O = kColAutHorsLigne, W = kColAutWeb;
constexpr int X = kSansOctet;

const char* const kTitres[kNombreRubriquesAutorisations] = {
    "EcnAffAutorisationProfTitreProfesseur",    "EcnAffAutorisationProfTitreEleves",
    "EcnAffAutorisationProfTitreServices",      "EcnAffAutorisationProfTitreNoteBulletin",
    "EcnAffAutorisationProfTitreAppreciations", "EcnAffAutorisationProfTitreSuiviPluri",
    "EcnAffAutorisationProfTitreAbsencesRetards", "EcnAffAutorisationProfTitrePunitions",
    "EcnAffAutorisationProfTitreSanctions",     "EcnAffAutorisationProfTitreOrientations",
    "EcnAffAutorisationProfTitreVieEtab",       "EcnAffAutorisationProfTitreCahierDeTexte",
};

constexpr const char* kPrincUniq = "EcnAffAutorisationProfProfPrincUniq";
constexpr const char* kPrincipal = "EcnAffAutorisationProfProfPrincipal";
constexpr const char* kConsulter = "EcnAffAutorisationProfConsulter";
constexpr const char* kSaisir = "EcnAffAutorisationProfSaisir";
constexpr const char* kStat = "EcnAffAutorisationProfAccesStat";

// Dans l'ordre d'affichage. Les octets sont ceux que lisent les accesseurs du profil ; la saisie
// des orientations n'a pas d'octet à elle : le droit qui l'ouvre est celui de la consultation
// (t4, o2), que la ligne montre plutôt qu'une case que rien ne lirait.
const std::vector<DescriptionLigneAutorisation> kLignes = {
    {0, 0, "EcnAffAutorisationProfImporterichierNotes", nullptr, false, {48, X, X}, false, false},
    {0, 1, "EcnAffAutorisationDeciderReceptionMailParents", nullptr, false, {X, X, 49}, false, false},
    {1, 8, "EcnAffAutorisationProfConsulterFiches", nullptr, false, {5, X, X}, false, false},
    {1, 9, "EcnAffAutorisationProfConsulterPhotos", nullptr, false, {6, X, X}, false, false},
    {1, 10, "EcnAffAutorisationProfModifierPhotos", kPrincUniq, false, {43, X, X}, false, false},
    {2, 2, "EcnAffAutorisationProfCreationService", nullptr, false, {1, 1, X}, false, false},
    {2, 5, "EcnAffAutorisationProfServicesAutreProf", nullptr, false, {2, X, X}, false, false},
    {2, 6, "EcnAffAutorisationProfAppreciationAutresProf", nullptr, true, {3, X, X}, true, false},
    {3, 7, kConsulter, nullptr, false, {8, X, 8}, false, false},
    {3, 30, "EcnAffAutorisationModifierMaquetteReleve", kPrincUniq, false, {46, X, X}, false, false},
    {3, 29, "EcnAffAutorisationProfProfImprimer", kPrincUniq, false, {44, 9, X}, false, false},
    {4, 26, "EcnAffAutorisationProfSaisirAppreciationsGene", kPrincipal, false, {41, 6, 41}, false, false},
    {4, 27, "EcnAffAutorisationProfSaisirB2iNiveauA2", kPrincipal, false, {47, X, X}, false, false},
    {4, 28, "EcnAffAutorisationProfModifApprAutreProf", kPrincipal, false, {45, 10, 45}, false, false},
    {4, 38, "EcnAffAutorisationProfAccesAssistantSaisie", nullptr, false, {11, 4, X}, false, false},
    {4, 39, "EcnAffAutorisationProfAccesCorrecteurOrthographique", nullptr, false, {12, 5, X}, false, false},
    {5, 11, kConsulter, nullptr, false, {7, 3, X}, false, false},
    {6, 13, "EcnAffAutorisationProfConsulterTout", nullptr, false, {16, X, X}, false, false},
    {6, 14, "EcnAffAutorisationProfAbsenceSemaine", nullptr, false, {17, X, X}, false, false},
    {6, 15, "EcnAffAutorisationProfSemainePrecedente", nullptr, true, {20, X, 20}, false, true},
    {6, 16, "EcnAffAutorisationProfSemaineSuivante", nullptr, true, {24, X, 24}, false, true},
    {6, 17, "EcnAffAutorisationProfSaisieAbsence", nullptr, false, {28, X, 28}, false, false},
    {6, 18, "EcnAffAutorisationProfSaisieAbsProfSaisiCours", nullptr, true, {30, X, 30}, true, false},
    {6, 19, "EcnAffAutorisationProfSaisieAbsOuverte", nullptr, true, {31, X, 31}, false, false},
    {6, 25, kStat, nullptr, false, {29, X, X}, false, false},
    {7, 20, kConsulter, nullptr, false, {32, X, X}, false, false},
    {7, 21, kSaisir, nullptr, false, {33, X, X}, false, false},
    {7, 22, "EcnAffAutorisationProfCreerMotifPunition", nullptr, true, {34, X, X}, false, false},
    {7, 32, kStat, nullptr, false, {35, X, X}, false, false},
    {8, 23, kConsulter, nullptr, false, {36, X, X}, false, false},
    {8, 24, kSaisir, nullptr, false, {37, X, X}, false, false},
    {8, 33, kStat, nullptr, false, {38, X, X}, false, false},
    {9, 12, kConsulter, nullptr, false, {4, 2, X}, false, false},
    {9, 31, kSaisir, kPrincUniq, false, {4, 2, X}, false, false},
    {10, 3, "EcnAffAutorisationProfConsulterActualites", nullptr, false, {50, X, X}, false, false},
    {10, 4, "EcnAffAutorisationProfSaisirActualites", nullptr, false, {51, X, X}, false, false},
    {10, 34, "EcnAffAutorisationProfConsulterAgenda", nullptr, false, {9, X, X}, false, false},
    {10, 35, "EcnAffAutorisationProfTitreMenu", nullptr, false, {10, X, X}, false, false},
    {11, 36, "EcnAffAutorisationSaisieCahierTexte", nullptr, false, {39, X, 39}, false, false},
    {11, 37, "EcnAffAutorisationConsulterCahierTexte", nullptr, false, {40, X, X}, false, false},
};

uint8_t* Bloc(AutorisationProfesseur& p, int colonne) {
    return colonne == O ? p.HorsLigne : colonne == W ? p.Web : p.ModeEnseignant;
}
const uint8_t* Bloc(const AutorisationProfesseur& p, int colonne) {
    return Bloc(const_cast<AutorisationProfesseur&>(p), colonne);
}

int32_t Entier(const uint8_t* b, int octet) {
    int32_t v;
    std::memcpy(&v, b + octet, sizeof v);
    return v;
}

// L'octet rangé d'une ligne du mode enseignant.
uint8_t& Droit(AutorisationProfesseur& p, int genre) { return p.ModeEnseignant[DescriptionLigneDeGenre(genre)->Octet[T_LignesAutorisationsProf]]; }

// Les dépendances après un clic sur la ligne de ce genre, dans l'ordre où elles se lisent ; `pose`
// dit ce que le clic a laissé dans le droit rangé de la ligne cliquée.
void AppliquerRegles(AutorisationProfesseur& p, int genre) {
    auto D = [&p](int g) -> uint8_t& { return Droit(p, g); };
    const bool numerique = genre == 15 || genre == 16;
    const bool pose = !numerique && D(genre) != 0;
    // photos
    if (genre == 9 && !pose) D(10) = 0;
    if (genre == 10 && pose) D(9) = 1;
    // actualités
    if (genre == 3 && !pose) D(4) = 0;
    if (genre == 4 && pose) D(3) = 1;
    // absences et retards
    if (genre == 13 || genre == 14) {
        if (!D(13) && !D(14)) D(17) = D(18) = D(19) = D(25) = 0;
        if (genre == 13 && pose) D(14) = 0;
        if (genre == 14 && pose) D(13) = 0;
    } else if ((genre >= 15 && genre <= 19) || genre == 25) {
        if ((D(17) || D(18) || D(25)) && !D(13) && !D(14)) D(13) = 1;
    }
    if (genre == 17 && !pose) D(18) = D(19) = 0;
    if (genre == 18 && !pose) D(19) = 0;
    // punitions
    if (genre == 20) {
        if (!pose) D(21) = D(22) = D(32) = 0;
    } else if (genre == 21 || genre == 22 || genre == 32) {
        if (D(21) || D(32)) D(20) = 1;
        if (genre == 22 && pose) D(21) = 1;
        if (genre == 21 && !pose) D(22) = 0;
        // la saisie que la création d'un motif vient d'ouvrir ne va pas sans la consultation
        if (D(21) || D(32)) D(20) = 1;
    }
    // sanctions
    if (genre == 23) {
        if (!pose) D(24) = D(33) = 0;
    } else if (genre == 24 || genre == 33) {
        if (D(24) || D(33)) D(23) = 1;
    }
}

} // namespace

const std::vector<DescriptionLigneAutorisation>& LignesAutorisationsDeclarees() { return kLignes; }

const DescriptionLigneAutorisation* DescriptionLigneDeGenre(int genre) {
    for (const DescriptionLigneAutorisation& d : kLignes)
        if (d.Genre == genre) return &d;
    return nullptr;
}

const char* CleTitreRubriqueAutorisation(int rubrique) {
    return rubrique >= 0 && rubrique < kNombreRubriquesAutorisations ? kTitres[rubrique] : "";
}

bool ValeurAffichee(const AutorisationProfesseur& p, int genre, int colonne) {
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!d || colonne < 0 || colonne >= kNombreColonnesAutorisation || d->Octet[colonne] == X || d->Numerique) return false;
    const bool range = Bloc(p, colonne)[d->Octet[colonne]] != 0;
    return d->Negation ? !range : range;
}

int32_t NombreAffiche(const AutorisationProfesseur& p, int genre, int colonne) {
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!d || !d->Numerique || colonne < 0 || colonne >= kNombreColonnesAutorisation || d->Octet[colonne] == X) return 0;
    return Entier(Bloc(p, colonne), d->Octet[colonne]);
}

bool CaseGrisee(const AutorisationProfesseur& p, int genre, int colonne) {
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!d || colonne < 0 || colonne >= kNombreColonnesAutorisation || d->Octet[colonne] == X) return true;
    // la ligne dont la case attend : les semaines suivent la semaine, la saisie restreinte suit la saisie
    int mere = 0;
    if (genre == 15 || genre == 16) mere = 14;
    if (genre == 18 || genre == 19) mere = 17;
    if (mere == 0) return false;
    // dans la colonne web, l'octet web jumeau de la ligne mère, même quand elle n'y a pas de case
    return Bloc(p, colonne)[DescriptionLigneDeGenre(mere)->Octet[T_LignesAutorisationsProf]] == 0;
}

void TLignesAutorisationsProf::Construire(const AutorisationProfesseur& p,
                                          const std::array<uint8_t, kNombreRubriquesAutorisations>& depliees,
                                          const std::function<std::string(const char*)>& traduire) {
    lignes_.clear();
    int ordre = 2;
    for (int r = 0; r < kNombreRubriquesAutorisations; ++r) {
        const int titre = int(lignes_.size());
        LigneAutorisation t;
        t.Texte = traduire(kTitres[r]);
        t.Titre = true;
        t.Genre = kGenreTitreAutorisation;
        t.Rubrique = r;
        t.Ordre = ordre++;
        t.LigneTitre = titre;
        lignes_.push_back(std::move(t));
        for (const DescriptionLigneAutorisation& d : kLignes) {
            if (d.Rubrique != r) continue;
            LigneAutorisation l;
            l.Texte = traduire(d.Cle);
            if (d.Suffixe) {
                l.Suffixe = traduire(d.Suffixe);
                l.Texte += " " + l.Suffixe;
            }
            l.Niveau = d.SecondNiveau ? 2 : 1;
            l.Genre = d.Genre;
            l.Rubrique = r;
            // la consultation du cahier de textes se range avec sa saisie
            l.Ordre = d.Genre == 37 ? ordre - 1 : ordre++;
            for (int c = 0; c < kNombreColonnesAutorisation; ++c) {
                l.SansCase[c] = d.Octet[c] == X;
                l.Valeur[c] = ValeurAffichee(p, d.Genre, c);
                l.Nombre[c] = NombreAffiche(p, d.Genre, c);
            }
            l.Numerique = d.Numerique;
            l.LigneTitre = titre;
            l.Affichee = depliees[size_t(r)] != 0;
            lignes_.push_back(std::move(l));
        }
        lignes_[size_t(titre)].Depliable = int(lignes_.size()) > titre + 1;
    }
}

std::vector<int> TLignesAutorisationsProf::Affichees() const {
    std::vector<int> r;
    for (size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].Titre || lignes_[i].Affichee) r.push_back(int(i));
    std::stable_sort(r.begin(), r.end(), [this](int a, int b) { return lignes_[size_t(a)].Ordre < lignes_[size_t(b)].Ordre; });
    return r;
}

int TLignesAutorisationsProf::Basculer(int indice) {
    if (indice < 0 || size_t(indice) >= lignes_.size() || !lignes_[size_t(indice)].Titre) return -1;
    bool montree = false;
    for (const LigneAutorisation& l : lignes_)
        if (!l.Titre && l.LigneTitre == indice && l.Affichee) montree = true;
    for (LigneAutorisation& l : lignes_)
        if (!l.Titre && l.LigneTitre == indice) l.Affichee = !montree;
    return montree ? 0 : 1;
}

bool CliquerColonneProfesseur(AutorisationProfesseur& p, int genre) {
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!d || d->Numerique || CaseGrisee(p, genre, T_LignesAutorisationsProf)) return false;
    uint8_t& droit = p.ModeEnseignant[d->Octet[T_LignesAutorisationsProf]];
    droit = droit ? 0 : 1;
    AppliquerRegles(p, genre);
    return true;
}

bool CliquerAutreColonne(AutorisationProfesseur& p, int genre, int colonne) {
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!d || (colonne != O && colonne != W) || d->Numerique || CaseGrisee(p, genre, colonne)) return false;
    uint8_t& droit = Bloc(p, colonne)[d->Octet[colonne]];
    droit = droit ? 0 : 1;
    return true;
}

bool FixerNombreSemaines(AutorisationProfesseur& p, int genre, int32_t nombre) {
    const DescriptionLigneAutorisation* d = DescriptionLigneDeGenre(genre);
    if (!d || !d->Numerique || nombre < 0 || nombre > 9999 || CaseGrisee(p, genre, T_LignesAutorisationsProf)) return false;
    std::memcpy(p.ModeEnseignant + d->Octet[T_LignesAutorisationsProf], &nombre, sizeof nombre);
    AppliquerRegles(p, genre);
    return true;
}

} // namespace tvl
