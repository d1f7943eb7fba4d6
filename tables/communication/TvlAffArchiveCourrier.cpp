/*
 * Gathers the archive rows of one kind of recipient from two tables, merges them by file name and
 * sorts them into a tree. ConstruireLignesArchiveCourrier passes one CollecteArchive to two
 * callbacks: follow-ups go first and record their files, then sent letters either attach to a
 * follow-up's row with the same file or add their own. For pupils, a pass over the sorted rows
 * makes the counting rows, and a second sort puts them in place. The column functions turn a
 * finished row into text or a sort key, and SupprimerDonneesLigneArchive goes back from a row to
 * its records through the source number kept in it.
 */
#include "tables/communication/TvlAffArchiveCourrier.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/CrochetsTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

// Indexed by the category number, so the order of the entries is the numbering itself: an entry
// moved or inserted changes the text of those after it.
constexpr const char* kClesCategoriesArchive[kNombreCategoriesLettre] = {
    "EcnPublipostageAbsencesEtRetards",
    "EcnAffArchiveCourrierAbsences",
    "EcnAffArchiveCourrierRetards",
    "EcnAffArchiveCourrierPunitionsDevoir",
    "EcnAffArchiveCourrierPunitionsRetenue",
    "EcnAffArchiveCourrierPunitionsExclusion",
    "EcnAffArchiveCourrierPunitionsTIG",
    "EcnAffArchiveCourrierPunitionsAutrePunition",
    "EcnAffArchiveCourrierPunitionsRecap",
    "EcnAffArchiveCourrierSanctions",
    "EcnAffArchiveCourrierDivers",
    "EcnAffArchiveCourrierProfesseurs",
    "EcnAffArchiveCourrierResponsables",
    "EcnAffArchiveCourrierMaitresDeStageDivers",
    "EcnAffArchiveCourrierMaitresDeStageAbsencesEtRetards",
    "EcnAffArchiveCourrierMaitresDeStageAbsences",
    "EcnAffArchiveCourrierMaitresDeStageRetards",
    "EcnAffArchiveCourrierPersonnels",
    "EcnAffArchiveCourrierIPR",
    "EcnAffArchiveCourrierAbsenceRepas",
};

// The one comparison behind the set of files, the tree's order and the change of group. They must
// agree on what is equal, or rows sorted together would be counted as separate groups.
int ComparerArchive(const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b); }

std::string ClasseALaDate(uint32_t eleve, double date) {
    // The time of day is dropped before the lookup, so a letter sent at 15:00 takes the class of
    // its day. A pupil without a class then gets a translated label instead of an empty text,
    // which gives such rows a class group of their own.
    const uint32_t classe = eleve ? LireClasseEleveALaDate(eleve, std::floor(date)) : 0;
    const std::optional<Classe> c = classe ? LireEnregistrement<Classe>(classe) : std::nullopt;
    return c ? c->Nom.Texte() : TraduireCle("TvlAffArchiveCourrierSansClasse");
}

void NommerEleve(LigneArchiveCourrier& l, uint32_t eleve) {
    // A pupil who can't be read leaves both names empty; the row itself is still kept.
    if (const std::optional<Eleve> e = eleve ? LireEnregistrement<Eleve>(eleve) : std::nullopt) {
        l.Nom = e->Nom.Texte();
        NormaliserPrenom(e->Prenom.Texte(), l.Prenom);
    }
}

void NommerDestinataire(LigneArchiveCourrier& l) {
    switch (l.Genre) {
    case kCourrierEleve: NommerEleve(l, l.Destinataire); break;
    case kCourrierProfesseur:
        if (const auto p = l.Destinataire ? LireEnregistrement<Professeur>(l.Destinataire) : std::nullopt) {
            l.Nom = p->Nom.Texte();
            l.Prenom = p->Prenom.Texte();
        }
        break;
    case kCourrierMaitreDeStage:
        if (const auto m = l.Destinataire ? LireEnregistrement<MaitreDeStage>(l.Destinataire) : std::nullopt) {
            l.Nom = m->Nom.Texte();
            l.Prenom = m->Prenoms.Texte();
        }
        break;
    // Staff and IPR share the agents' table; only the kind tells their letters apart.
    case kCourrierPersonnel:
    case kCourrierIPR:
        if (const auto a = l.Destinataire ? LireEnregistrement<Agent>(l.Destinataire) : std::nullopt) {
            l.Nom = a->Nom.Texte();
            l.Prenom = a->Prenoms.Texte();
        }
        break;
    default: break; // guardians: the title says who
    }
}

// The template's label and category, or those of a free letter to that kind.
void NommerModele(LigneArchiveCourrier& l) {
    const std::optional<LettreType> m = l.LettreType ? LireEnregistrement<LettreType>(l.LettreType) : std::nullopt;
    if (m) {
        l.NomModele = m->Libelle.Texte();
        l.Categorie = m->Categorie;
        return;
    }
    // Reached without a template or when its record is gone. The number is cleared in both cases,
    // and CollecterSuivi relies on that 0 to reject supervisors' rows. Genre must already be set
    // in the row, since the free category comes from it.
    l.LettreType = 0;
    l.NomModele = TraduireCle("TvlAffArchiveCourrierCourrierLibre");
    l.Categorie = CategorieCourrierLibre(l.Genre);
}

// The pupil a follow-up's fact is about; 0 for a pupil event or a fact that is gone. With
// absenceOuRetard, only an absence or a lateness.
uint32_t EleveDuSuivi(const Suivi& s, bool absenceOuRetard) {
    switch (s.Genre) {
    case kSuiviAbsence:
        if (const auto a = LireEnregistrement<Absence>(s.Reference)) return a->Eleve;
        return 0;
    case kSuiviRetard:
        if (const auto r = LireEnregistrement<Retard>(s.Reference)) return r->Eleve;
        return 0;
    case kSuiviAbsenceRepas:
        // Missed meals count for the pupils' archive but not for the supervisors'.
        if (absenceOuRetard) return 0;
        if (const auto r = LireEnregistrement<AbsenceRepas>(s.Reference)) return r->Eleve;
        return 0;
    default: return 0;
    }
}

// What the two collecting callbacks share through their untyped pointer: the kind and action code
// to keep, the rows so far, and the file names already taken by follow-up rows. The set compares
// names without regard to case, so two spellings of one file count as one.
struct CollecteArchive {
    uint8_t Genre = 0;
    std::string CodeCourrier;
    std::vector<LigneArchiveCourrier> Lignes;
    std::set<std::string, bool (*)(const std::string&, const std::string&)> Fichiers{
        [](const std::string& a, const std::string& b) { return ComparerArchive(a, b) < 0; }};
};

// Turns the current follow-up into a row, or skips it. It returns false in both cases, as a
// skipped follow-up must not end the walk.
bool CollecterSuivi(void* donnees) {
    auto& c = *static_cast<CollecteArchive*>(donnees);
    const Suivi s = SuiviCourant();
    const std::optional<ActionDeSuivi> action = s.ActionEnvoi ? LireEnregistrement<ActionDeSuivi>(s.ActionEnvoi) : std::nullopt;
    // Only follow-ups whose sending action bears the letter code are archive entries; one without
    // an action, or whose action is gone, is passed over.
    if (!action || action->Code.Texte() != c.CodeCourrier) return false;
    const std::string fichier = s.FichierLettre.Texte();
    // one row per archived file; follow-ups without file (archiving off) each give theirs
    if (!fichier.empty() && c.Fichiers.count(fichier)) return false;
    const bool stage = c.Genre == kCourrierMaitreDeStage;
    const uint32_t eleve = EleveDuSuivi(s, stage);
    if (eleve == 0) return false;
    LigneArchiveCourrier l;
    l.Genre = c.Genre;
    l.LettreType = s.LettreType;
    NommerModele(l);
    if (stage) {
        // For supervisors the template decides: only the categories from Divers to Retards of
        // their own range pass. NommerModele has just set LettreType to 0 if the template could
        // not be read, so such a follow-up is dropped too.
        if (l.LettreType == 0 || l.Categorie < kCategorieLettreMaitreDeStageDivers || l.Categorie > kCategorieLettreMaitreDeStageRetards)
            return false;
        const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
        // The supervisor is the one in the pupil's record when the rows are built; the follow-up
        // leads to the pupil only. Without one, the row stays with recipient 0 and no name.
        l.Destinataire = e ? e->MaitreStage : 0;
        NommerDestinataire(l);
    } else {
        l.Destinataire = eleve;
        NommerEleve(l, eleve);
    }
    l.Classe = ClasseALaDate(eleve, s.DateEnvoi);
    l.Date = s.DateEnvoi;
    l.Titre = s.Commentaire.Texte();
    l.NomFichier = fichier;
    l.Source = kSourceSuiviArchive;
    l.NumeroSource = NumeroCourant(UniteSuivis());
    // Noted only once the row is accepted, so a follow-up rejected above doesn't hide a later
    // valid one with the same file.
    if (!fichier.empty()) c.Fichiers.insert(fichier);
    c.Lignes.push_back(std::move(l));
    return false;
}

// Turns the current sent letter into a row, or links it to the follow-up row of its file. It
// counts on the follow-ups having been collected before. It returns 0 throughout, because
// CourriersEnvoyesParcourirPeriode stops at any other value.
int CollecterCourrierEnvoye(void* donnees) {
    auto& c = *static_cast<CollecteArchive*>(donnees);
    const CourrierEnvoye r = CourrierEnvoyeCourant();
    const uint32_t numero = NumeroCourant(UniteCourriersEnvoyes());
    const std::string fichier = r.NomFichier.Texte();
    if (!fichier.empty() && c.Fichiers.count(fichier)) {
        // the follow-ups' row of that file stands for this letter too
        for (LigneArchiveCourrier& l : c.Lignes)
            if (l.Source == kSourceSuiviArchive && l.CourrierEnvoyeLie == 0 && ComparerArchive(l.NomFichier, fichier) == 0) {
                // A follow-up row takes one sent letter only. If a second one names the same file,
                // the loop finds no free row and that letter gets a row of its own below. The way
                // also comes from the sent letter; an unlinked follow-up row keeps the default,
                // paper.
                l.CourrierEnvoyeLie = numero;
                l.Voie = r.Voie;
                if (l.Titre.empty()) l.Titre = r.Titre.Texte();
                return 0;
            }
    }
    LigneArchiveCourrier l;
    l.Genre = c.Genre;
    l.Destinataire = r.Destinataire;
    NommerDestinataire(l);
    // Other kinds leave the class empty, which makes the tree's order start at the name for them.
    if (c.Genre == kCourrierEleve) l.Classe = ClasseALaDate(r.Destinataire, r.Date);
    l.Date = r.Date;
    l.Titre = r.Titre.Texte();
    l.NomFichier = fichier;
    l.LettreType = r.LettreType;
    NommerModele(l);
    l.Source = kSourceCourrierEnvoyeArchive;
    l.NumeroSource = numero;
    l.Voie = r.Voie;
    c.Lignes.push_back(std::move(l));
    return 0;
}

// A counting row copied from the last letter of its group. A class row keeps Nom and Prenom empty,
// and that is what sorts it ahead of the named recipients of the class. EstCourrier at 0 marks it
// as a group for the columns and for the deletion.
LigneArchiveCourrier LigneRegroupement(int32_t niveau, const LigneArchiveCourrier& modele, int32_t nombre) {
    LigneArchiveCourrier g;
    g.Niveau = niveau;
    g.Classe = modele.Classe;
    if (niveau == kNiveauDestinataireArchive) {
        g.Nom = modele.Nom;
        g.Prenom = modele.Prenom;
    }
    g.Genre = kCourrierEleve;
    g.Categorie = 0;
    g.NomModele.clear();
    g.Nombre = nombre;
    g.EstCourrier = 0;
    g.Deplie = 1;
    g.Visible = 1;
    return g;
}

// Recipients are told apart by the names shown, as in the sort, and not by record number.
bool MemeDestinataire(const LigneArchiveCourrier& a, const LigneArchiveCourrier& b) {
    return ComparerArchive(a.Nom, b.Nom) == 0 && ComparerArchive(a.Prenom, b.Prenom) == 0;
}

} // namespace

uint8_t CategorieCourrierLibre(uint8_t genre) {
    // Pupils, like an unknown kind, fall to the miscellaneous category.
    switch (genre) {
    case kCourrierProfesseur: return kCategorieLettreProfesseurs;
    case kCourrierResponsables: return kCategorieLettreResponsables;
    case kCourrierMaitreDeStage: return kCategorieLettreMaitreDeStageDivers;
    case kCourrierPersonnel: return kCategorieLettrePersonnels;
    case kCourrierIPR: return kCategorieLettreIPR;
    default: return kCategorieLettreDivers;
    }
}

const char* CleCategorieArchive(uint8_t categorie) {
    // The bound is tested before indexing, as the category comes from a template's record.
    return kClesCategoriesArchive[categorie < kNombreCategoriesLettre ? categorie : kCategorieLettreDivers];
}

const char* CleVoieArchive(uint8_t voie) {
    switch (voie) {
    case kVoieCourriel: return "EcnAffArchiveCourrierVoieCourriel";
    case kVoiePapierEtCourriel: return "EcnAffArchiveCourrierVoiePapierEtCourriel";
    default: return "EcnAffArchiveCourrierVoiePapier";
    }
}

uint8_t GenreDuGroupeArchive(int groupe) {
    // Parallel to the keys of CleGroupeArchive and to the kGroupeArchive constants: group 3 is
    // staff in all three. A number out of range gives the pupils in both functions.
    static constexpr uint8_t kGenres[kNombreGroupesArchive] = {kCourrierEleve,      kCourrierProfesseur, kCourrierResponsables,
                                                               kCourrierPersonnel, kCourrierIPR,        kCourrierMaitreDeStage};
    return groupe >= 0 && groupe < kNombreGroupesArchive ? kGenres[groupe] : uint8_t(kCourrierEleve);
}

const char* CleGroupeArchive(int groupe) {
    static constexpr const char* kCles[kNombreGroupesArchive] = {
        "EcnAffArchiveCourrierEleves",     "EcnAffArchiveCourrierProfesseurs", "EcnAffArchiveCourrierResponsables",
        "EcnAffArchiveCourrierPersonnels", "EcnAffArchiveCourrierIPR",         "EcnAffArchiveCourrierMaitresDeStage"};
    return kCles[groupe >= 0 && groupe < kNombreGroupesArchive ? groupe : 0];
}

std::string NomPrenomArchive(const LigneArchiveCourrier& l) {
    // With one part missing, the sum is just the other part, without a stray space.
    if (l.Nom.empty() || l.Prenom.empty()) return l.Nom + l.Prenom;
    return l.Nom + " " + l.Prenom;
}

std::string TexteColonneArchive(const LigneArchiveCourrier& l, const std::string& colonne) {
    // Group rows leave the date, category and way empty, where their default values would
    // otherwise show as real ones; the count shows on group rows only.
    const bool courrier = l.EstCourrier != 0;
    if (colonne == "ColArcClasse") return l.Classe;
    if (colonne == "ColArcEleve" || colonne == "ColArcProfesseur") return NomPrenomArchive(l);
    if (colonne == "ColArcDateCourrier") return courrier ? DateEnTexteCourt(l.Date) : std::string();
    if (colonne == "ColArcLibelleModele") return l.NomModele;
    if (colonne == "ColArcGenreModele") return courrier ? TraduireCle(CleCategorieArchive(l.Categorie)) : std::string();
    if (colonne == "ColArcDestinataire") {
        // the pupils' letters and the guardians' name their recipient in the title; the others by name
        if (l.Genre == kCourrierEleve || l.Genre == kCourrierResponsables) return l.Titre;
        return NomPrenomArchive(l);
    }
    if (colonne == "ColArcCumul") return courrier ? std::string() : std::to_string(l.Nombre);
    if (colonne == "ColArcVoie") return courrier ? TraduireCle(CleVoieArchive(l.Voie)) : std::string();
    return {};
}

std::string CleTriColonneArchive(const LigneArchiveCourrier& l, const std::string& colonne) {
    std::string cle;
    // Year first, so that comparing the texts compares the dates.
    if (colonne == "ColArcDateCourrier") cle = FormaterDateHeure("yyyymmdd", l.Date);
    else if (colonne == "ColArcGenreModele") cle = (l.Categorie < 10 ? "0" : "") + std::to_string(l.Categorie);
    else if (colonne == "ColArcVoie") cle = std::to_string(l.Voie);
    else cle = TexteColonneArchive(l, colonne);
    return cle.substr(0, 40);
}

bool AvantDansArbreArchive(const LigneArchiveCourrier& a, const LigneArchiveCourrier& b) {
    if (const int c = ComparerArchive(a.Classe, b.Classe)) return c < 0;
    if (const int c = ComparerArchive(a.Nom, b.Nom)) return c < 0;
    if (const int c = ComparerArchive(a.Prenom, b.Prenom)) return c < 0;
    // EstCourrier is 0 for a group and 1 for a letter, so within the same class and names the
    // counting row heads its letters.
    if (a.EstCourrier != b.EstCourrier) return a.EstCourrier < b.EstCourrier;
    // the class row before the first recipient's row
    if (a.Niveau != b.Niveau) return a.Niveau < b.Niveau;
    return ComparerArchive(a.NomModele, b.NomModele) < 0;
}

std::vector<LigneArchiveCourrier> ConstruireLignesArchiveCourrier(uint8_t genre, double debut, double fin) {
    CollecteArchive c;
    c.Genre = genre;
    c.CodeCourrier = TraduireCle("TvlActionDeSuiviCodeCourrier");
    // The upper bound is the midnight that ends fin's day, and the walk includes it: from 45000.6
    // to 45001.2 becomes 45000 to 45002.
    const double de = std::floor(debut), a = std::floor(fin) + 1;
    if (de > a) return {};
    // Follow-ups must come before sent letters: the second callback looks for its file among the
    // names the first one noted.
    if ((genre == kCourrierEleve || genre == kCourrierMaitreDeStage) && UniteSuivis().Table())
        ParcourirSuivisLettresEntreDates(CollecterSuivi, &c, de, a);
    if (UniteCourriersEnvoyes().Table()) CourriersEnvoyesParcourirPeriode(genre, CollecterCourrierEnvoye, &c, de, a);
    std::vector<LigneArchiveCourrier> lignes = std::move(c.Lignes);
    std::stable_sort(lignes.begin(), lignes.end(), AvantDansArbreArchive);
    // The empty case must leave here, because the closing rows after the loop dereference
    // precedente.
    if (genre != kCourrierEleve || lignes.empty()) return lignes;
    // group rows: the running class and recipient with their counts
    std::vector<LigneArchiveCourrier> groupes;
    const LigneArchiveCourrier* precedente = nullptr;
    int32_t nClasse = 0, nDestinataire = 0;
    // A group is written when the next one begins, from the row before. Letters to P, P, Q in
    // class 6A, then R in 6B: at Q, P is written with 2; at R, 6A with 3 and Q with 1; after the
    // loop, 6B with 1 and R with 1. A new class closes the recipient as well, even if the names
    // are the same.
    for (const LigneArchiveCourrier& l : lignes) {
        if (precedente && ComparerArchive(l.Classe, precedente->Classe) != 0) {
            groupes.push_back(LigneRegroupement(kNiveauClasseArchive, *precedente, nClasse));
            groupes.push_back(LigneRegroupement(kNiveauDestinataireArchive, *precedente, nDestinataire));
            nClasse = nDestinataire = 1;
        } else {
            ++nClasse;
            if (!precedente || MemeDestinataire(l, *precedente)) {
                ++nDestinataire;
            } else {
                groupes.push_back(LigneRegroupement(kNiveauDestinataireArchive, *precedente, nDestinataire));
                nDestinataire = 1;
            }
        }
        // This points into lignes, so the group rows collect in a separate vector: adding them to
        // lignes inside the loop could move the rows and leave the pointer dangling.
        precedente = &l;
    }
    groupes.push_back(LigneRegroupement(kNiveauClasseArchive, *precedente, nClasse));
    groupes.push_back(LigneRegroupement(kNiveauDestinataireArchive, *precedente, nDestinataire));
    lignes.insert(lignes.end(), groupes.begin(), groupes.end());
    // The group rows were appended at the end; this sort moves them in front of their letters.
    // Being stable, it keeps letters that compare equal in their earlier order.
    std::stable_sort(lignes.begin(), lignes.end(), AvantDansArbreArchive);
    return lignes;
}

bool SupprimerDonneesLigneArchive(const LigneArchiveCourrier& ligne) {
    if (!ligne.EstCourrier) return false;
    TCrochetTable crochet;
    if (ligne.Source == kSourceSuiviArchive) {
        const double jour = std::floor(ligne.Date);
        // Captures nothing, so it can be passed as a plain callback. It clears the template of the
        // follow-up the walk stands on.
        const auto oterLettre = [](void*) {
            ModifierLettreTypeSuivi(0);
            return false;
        };
        // Several follow-ups may share one file while the archive shows a single row for them, so
        // the walk goes by file name over the day, not by NumeroSource.
        if (!ligne.NomFichier.empty()) {
            // the follow-ups of that day that name the file keep their fact and act, not the letter
            ParcourirSuivisLettreFichierEntreDates(ligne.NomFichier, oterLettre, nullptr, jour, jour + 1);
        } else {
            // without a file the row's own follow-up alone is meant
            uint32_t numero = ligne.NumeroSource;
            ParcourirSuivisLettresEntreDates(
                [](void* n) {
                    // The bounds are the row's exact date, which other follow-ups may share; the
                    // record number picks out the right one.
                    if (NumeroCourant(UniteSuivis()) == *static_cast<uint32_t*>(n)) ModifierLettreTypeSuivi(0);
                    return false;
                },
                &numero, ligne.Date, ligne.Date);
        }
        if (ligne.CourrierEnvoyeLie) SupprimerCourrierEnvoye(ligne.CourrierEnvoyeLie);
        return true;
    }
    // Here NumeroSource is a sent letter's record number, not a follow-up's; Source decides which
    // table it belongs to.
    SupprimerCourrierEnvoye(ligne.NumeroSource);
    return true;
}

} // namespace tvl
