#pragma once
// The guidance entries of a set of pupils as the entry screen shows and changes them together: each
// pupil's entries read as values, the tests of what the selected pupils share, and the changes, each
// applied to every pupil of the set inside one update bracket so that another station sees all of
// them or none. A pupil that another station deleted meanwhile is skipped.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tables/notes/TvlOrientationEleve.h"

namespace tvl {

constexpr uint8_t kGenreDemandeEtape1 = 1, kGenreDemandeEtape2 = 2, kGenreAvisConseil = 3,
                  kGenreDecisionConseil = 4, kGenreDecisionDefinitive = 5, kGenreOrientationEffective = 6;
constexpr uint32_t kVoeuxParEtape = 4;
// Answers, low 7 bits of an entry's `Avis`.
constexpr uint8_t kAvisAucun = 0, kAvisFavorable = 1, kAvisReserve = 2, kAvisDefavorable = 3,
                  kAvisTresFavorable = 4;

struct EntreeOrientationLue {
    uint32_t Numero = 0; // the entry's record number
    OrientationEleve Entree{};
    std::string Commentaire; // the stored text, line breaks kept
};

struct ImageOrientationEleve {
    uint32_t Eleve = 0;
    bool Existe = false;
    uint8_t Appel = 0;
    std::map<std::pair<uint8_t, uint32_t>, EntreeOrientationLue> Entrees; // by (kind, wish)

    const EntreeOrientationLue* Entree(uint8_t genre, uint32_t voeu) const;
    uint32_t Compter(uint8_t genre) const;
};

ImageOrientationEleve LireImageOrientationEleve(uint32_t eleve);
std::vector<ImageOrientationEleve> LireImagesOrientation(const std::vector<uint32_t>& eleves);

// The nature of an orientation at a level (the orientation-level link's), 0 without link.
uint32_t NatureOrientationAuNiveau(uint32_t niveau, uint32_t orientation);
bool EstAvisFavorableValeur(uint8_t avis);

// What the selected pupils share, each looking at the pupil's entry of the kind and wish (a missing
// entry counts as one whose fields are all 0 or empty). With one pupil every "same" test holds.
bool MemeOrientationPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
bool VoeuManquant(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
bool SpecialiteManquante(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
bool EtablissementManquant(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
bool MemeSpecialitePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
bool MemeNaturePourTous(const std::vector<ImageOrientationEleve>& eleves, uint32_t niveau, uint8_t genre,
                        uint32_t voeu);
bool MemeTypeOrientationPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre,
                                 uint32_t voeu);
bool MemeCommentairePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
bool MemeReponsePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
// Wish 1 of the kind.
bool MemeOptionPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre);
bool MemeZonePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre);
bool MemeEtablissementPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre);
bool MemeAppelPourTous(const std::vector<ImageOrientationEleve>& eleves);

// The preconditions of a change on row `voeu - 1` of a list of the kind.
// P1: the row can hold an entry (one pupil: he has it or as many entries of the kind as the row's
// index; several: the first row, or every pupil has the wish before it).
bool RangeeDisponible(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
// P2: every pupil has the entry.
bool TousOntLEntree(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);
// P3: the entry (the first pupil's) has no answer.
bool EntreeNonRepondue(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu);

// The source byte of an entry made here: 3 with a teacher connected, 2 otherwise.
uint8_t OrigineSaisieOrientation();

// The changes. Each acts on the pupils in the given order and answers the number of pupils changed.
// `supprimer` is asked, before anything is stored, for each pupil whose entry a choice of no
// orientation would delete (the entry has no comment): True deletes it, False leaves it.
uint32_t ModifierOrientationEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                                   uint32_t orientation,
                                   const std::function<bool(uint32_t eleve)>& supprimer);
// Would the choice of no orientation delete an entry of one of these pupils.
bool OrientationAucuneSupprimerait(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu);
uint32_t ModifierSpecialiteEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                                  uint32_t specialite);
uint32_t ModifierOptionEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                              uint32_t option);
// A text of blanks and line breaks only is empty; the stored text keeps its line breaks, 255
// characters at most.
uint32_t ModifierCommentaireEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                                   const std::string& texte);
bool CommentaireOrientationVide(const std::string& texte);
// Kinds 1 and 2: each pupil whose wish is (or was) favourable with an orientation gets his council
// entry (3 or 4) from his first favourable wish, when he has none yet.
uint32_t ModifierReponseEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                               uint8_t avis);
// Wish 1 of the kind: the establishment and, as zone, the establishment's own.
uint32_t ModifierEtablissementEtapes(const std::vector<uint32_t>& eleves, uint8_t genre,
                                     uint32_t etablissement);
// Wish 1 of the kind: the zone, written into the entry's receiving establishment as well.
uint32_t ModifierZoneEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t zone);
// The entry with its comment; the family wishes after it move up one rank.
uint32_t SupprimerEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu);
// Would unticking the appeal delete a definitive decision of one of these pupils.
bool AppelSupprimeraitDecisions(const std::vector<uint32_t>& eleves);
// The appeal flag of each pupil; unticked, their definitive decisions go with their comments.
uint32_t DefinirAppelEleves(const std::vector<uint32_t>& eleves, bool appel);
// The first-step family wishes copied to the second step, answers none; a copied comment becomes a
// comment of its own.
uint32_t ReporterDemandesEleves(const std::vector<uint32_t>& eleves);

// A right that reads the current pupil, asked for the given one (the pupils' cursor kept); False for
// a pupil that does not exist.
bool DroitSurEleveOrientation(uint32_t eleve, const std::function<bool()>& droit);
// The class takes the level; False when refused.
bool DonnerNiveauClasseOrientation(uint32_t classe, uint32_t niveau);

// The first favourable (or very favourable) wish of the pupil's kind, 0 none.
uint32_t PremierVoeuFavorable(uint32_t eleve, uint8_t genre);

} // namespace tvl
