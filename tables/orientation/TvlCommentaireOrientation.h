#pragma once
// The free comments of the pupils' guidance wishes: one record per comment, naming its pupil; a
// wish holds the record number of its comment.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct CommentaireOrientation {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t MarqueSuppression; // set only in a teacher's file, for a comment deleted there
    ShortString<255> Texte;    // may hold line breaks (CR LF)
    uint8_t Reserve[2];
    uint32_t Eleve; // record number
};
static_assert(sizeof(CommentaireOrientation) == 272 && offsetof(CommentaireOrientation, Eleve) == 268);

constexpr uint32_t kTailleCommentaireOrientation = 268;
// Bases older than 6.0.0.0: a text of 82 characters.
constexpr uint32_t kTailleCommentaireOrientation92 = 92;
constexpr uint32_t CM_CREER_COMMENTAIREORIENTATION = 0x80510100;
constexpr uint32_t CM_MODIFIER_COMMENTAIREORIENTATION = 0x80510200;
constexpr uint32_t CM_SUPPRIMER_COMMENTAIREORIENTATION = 0x80510300;

TVL_DECLARER_UNITE(CommentaireOrientation, CommentairesOrientation, CommentaireOrientationCourant)

// Only for a pupil that exists; the mark clear, the text whole up to 255 characters.
bool CommentairesOrientationCreer(const std::string& texte, uint32_t eleve);
bool CommentairesOrientationModifier(const CommentaireOrientation& r);
void CommentairesOrientationSupprimer();
// False when that record does not exist; the cursor kept.
bool CommentairesOrientationSupprimerRecord(uint32_t commentaire);
// The current comment's text; unless `brut`, each CR LF becomes one blank.
void CommentaireOrientationTexte(bool brut, std::string& texte);

} // namespace tvl
