/*
 * Stores the guidance comments, converting each record between memory and two disk layouts and
 * merging the comments read from a file into the open base. On disk a comment names its pupil by
 * ident, in memory by record number; the decoders and coders translate through the pupils' table
 * found at initialisation. Modifying, deleting and reading the text act on the table's current
 * record, so a caller positions the table first. Until the unit is built, and again once it is
 * finalised, the public operations return false, do nothing or give an empty text.
 */
#include "tables/orientation/TvlCommentaireOrientation.h"

#include <cstring>
#include <memory>

#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCommentaire = 78;
constexpr int kEmplacementCompteurCommentaire = 80;
constexpr uint32_t kIndexCleCommentaire = 2;

std::unique_ptr<TUniteTable> UniteCommentaire;
TableVoisine ElevesCommentaire_;

TTableStockage* T_Commentaire() { return UniteCommentaire ? UniteCommentaire->Table() : nullptr; }
CommentaireOrientation& C_Commentaire() { return Courant<CommentaireOrientation>(*UniteCommentaire); }

// The text takes 256 bytes from offset 5, its length byte and 255 characters, and so ends at 260;
// the pupil's ident starts at 264, which leaves 261 to 263 unread and makes 268 bytes in all.
bool DecoderCommentaire(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CommentaireOrientation*>(m);
    r.Ident = LireU32(d);
    r.MarqueSuppression = d[4];
    r.Texte.Lire(d + 5);
    r.Eleve = NumeroDepuisIdentLu(ElevesCommentaire_, LireU32(d + 264));
    return true;
}

// Here the text takes 83 bytes from offset 5, so the pupil's ident follows at 88 with no gap and
// the record ends at 92. The text passes through a string of the old capacity because Lire must
// read with the width the layout has.
bool DecoderCommentaire92(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CommentaireOrientation*>(m);
    r.Ident = LireU32(d);
    r.MarqueSuppression = d[4];
    ShortString<82> ancien;
    ancien.Lire(d + 5);
    r.Texte.Affecter(ancien.Texte());
    r.Eleve = NumeroDepuisIdentLu(ElevesCommentaire_, LireU32(d + 88));
    return true;
}

// While a converted base's per-table files hold the 92-byte layout, a comment is written in it,
// its text cut to the 82 characters that layout holds.
void CoderCommentaire(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CommentaireOrientation*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.MarqueSuppression;
    const uint32_t eleve = IdentPourDisque(ElevesCommentaire_, r.Eleve);
    // The layout the unit declares decides the form written, not the record's content. Both
    // branches must stay in step with the two decoders' offsets.
    if (UniteCommentaire && UniteCommentaire->DispositionDeclaree().Taille == kTailleCommentaireOrientation92) {
        ShortString<82> ancien;
        ancien.Affecter(r.Texte.Texte());
        ancien.Ecrire(d + 5);
        EcrireU32(eleve, d + 88);
        return;
    }
    r.Texte.Ecrire(d + 5);
    EcrireU32(eleve, d + 264);
}

// Writes the 268-byte form whatever layout the per-table files declare, to agree with TailleBase,
// so a long text is not cut here.
void CoderCommentaireBase(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CommentaireOrientation*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.MarqueSuppression;
    r.Texte.Ecrire(d + 5);
    EcrireU32(IdentPourDisque(ElevesCommentaire_, r.Eleve), d + 264);
}

// Notes which ident of this base stands for the ident read; 0 notes that the comment no longer
// exists here.
void Correspondance(uint32_t identLu, uint32_t identBase) {
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableCommentaire, identLu, identBase);
}

// A teacher's file brings only the comments of the pupils she is head teacher of and may bring the
// guidance of, the pupil known in this base. A comment of the same ident stands for the school's only when it is about the same
// pupil: the two copies' idents come from separate counters, so another pupil's comment of that
// ident is a new comment, never a reason to overwrite or delete the school's.
void InsererLuCommentaire(void* memoire, uint32_t identLu) {
    // Copied first, because the search, creation and deletion below move or rewrite the table's
    // current record while the values read are still needed.
    const CommentaireOrientation lu = *static_cast<const CommentaireOrientation*>(memoire);
    // Outside a transfer the record goes in as read, its own ident included, without any test on
    // the pupil or the teacher.
    if (!ModeTransfert) {
        std::memcpy(&C_Commentaire(), &lu, sizeof lu);
        StockageAjouterRecord(T_Commentaire());
        VerifierChargementBase(".CMT");
        return;
    }
    // Pupil 0 is one this base could not resolve; it is tested first, so that no ident is looked
    // up for record 0.
    if (lu.Eleve == 0 || !ProfesseurPrincipalAutoriseSurEleve(ProfesseurConnecte, EleveIdentParHandle(lu.Eleve))) return;
    if (UniteCommentaire->TrouverParIdent(lu.Ident) && C_Commentaire().Eleve == lu.Eleve) {
        VerifierChargementBase(".CMT");
        // TrouverParIdent has left the table on the matching comment, and the deletion relies on
        // that position. Nothing may move the table in between.
        if (lu.MarqueSuppression != 0) {
            Correspondance(identLu, 0);
            CommentairesOrientationSupprimer();
        } else {
            // Taken before the modification, which rewrites the current record.
            const uint32_t ident = C_Commentaire().Ident;
            CommentairesOrientationModifier(lu);
            Correspondance(identLu, ident);
        }
        return;
    }
    // A deletion mark on a comment without a match here has nothing to delete, and must not lead
    // to a creation.
    if (lu.MarqueSuppression != 0) return;
    // The new ident is read from the current record after the creation, and a refused creation
    // leaves no correspondence.
    if (CommentairesOrientationCreer(lu.Texte.Texte(), lu.Eleve)) Correspondance(identLu, C_Commentaire().Ident);
    VerifierChargementBase(".CMT");
}

} // namespace

DescriptionTable DescriptionCommentairesOrientation() {
    DescriptionTable d;
    DecrireEnregistrement<CommentaireOrientation>(d);
    d.Tag = ".CMT";
    d.NumeroTable = kNumeroTableCommentaire;
    d.EmplacementCompteur = kEmplacementCompteurCommentaire;
    d.OctetCommande = 0x51;
    d.TailleDisque = kTailleCommentaireOrientation;
    // The older per-table layouts, under their former tag, only while a base is repaired.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCommentaireOrientation92, DecoderCommentaire92, true, ".COM"},
                      {{6, 0, 0, 0}, kTailleCommentaireOrientation, DecoderCommentaire, true, ".COM"},
                      {{7, 0, 0, 0}, kTailleCommentaireOrientation, DecoderCommentaire}};
    // Two coders are given: this one follows the declared per-table layout, while CoderBase below
    // has a single form.
    d.Coder = CoderCommentaire;
    d.DispositionsBase = {{{0, 0, 0, 0}, kTailleCommentaireOrientation92, DecoderCommentaire92, false},
                          {{6, 0, 0, 0}, kTailleCommentaireOrientation, DecoderCommentaire}};
    d.CoderBase = CoderCommentaireBase;
    d.TailleBase = kTailleCommentaireOrientation;
    d.NombreIndex = 2;
    d.IndexCleFichier = kIndexCleCommentaire;
    d.InsererLu = InsererLuCommentaire;
    return d;
}

TVL_DEFINIR_UNITE(CommentaireOrientation, CommentairesOrientation, CommentaireOrientationCourant, *UniteCommentaire)

bool CommentairesOrientationCreer(const std::string& texte, uint32_t eleve) {
    if (!T_Commentaire()) return false;
    CommentaireOrientation r;
    // Clears the mark, the file key and the reserve bytes too, so no leftover memory reaches the
    // stored record.
    std::memset(&r, 0, sizeof r);
    r.Texte.Affecter(texte);
    r.Eleve = eleve;
    return UniteCommentaire->Creer(&r, CM_CREER_COMMENTAIREORIENTATION, [eleve] { return EnregistrementExiste(UniteEleves(), eleve); });
}

bool CommentairesOrientationModifier(const CommentaireOrientation& r) {
    return T_Commentaire() && UniteCommentaire->Modifier(&r, CM_MODIFIER_COMMENTAIREORIENTATION);
}

void CommentairesOrientationSupprimer() {
    // Does nothing when the table has no current record.
    if (T_Commentaire() && StockageNumeroRecordCourant(T_Commentaire()) != 0) UniteCommentaire->Supprimer(CM_SUPPRIMER_COMMENTAIREORIENTATION);
}

bool CommentairesOrientationSupprimerRecord(uint32_t commentaire) {
    if (!T_Commentaire() || commentaire == 0) return false;
    // The saved position is restored on every return after this point, also when the record is not
    // found.
    TPositionSauvee position(T_Commentaire());
    if (!StockageAllerAuRecord(T_Commentaire(), commentaire)) return false;
    CommentairesOrientationSupprimer();
    return true;
}

void CommentaireOrientationTexte(bool brut, std::string& texte) {
    texte = T_Commentaire() && StockageNumeroRecordCourant(T_Commentaire()) ? C_Commentaire().Texte.Texte() : std::string();
    if (brut) return;
    // Each pass shortens the text by one character and adds no new CR LF, so the loop ends. Two
    // line breaks in a row give two blanks; a CR or LF standing alone is kept.
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
}

void InitialiserCommentairesOrientation() {
    ConstruireUnite(UniteCommentaire, DescriptionCommentairesOrientation());
    ElevesCommentaire_ = VoisineParTag(".ELE");
}

// With the unit gone T_Commentaire gives null, which is what the functions above test.
void FinaliserCommentairesOrientation() { UniteCommentaire.reset(); }

} // namespace tvl
