/*
 * Reads and edits the pupils' guidance entries, which are keyed by pupil, genre and wish rank. The
 * reading side copies a pupil's entries into an image, and the selection tests compare those
 * images without touching the table, apart from lookups of levels and orientations. The editing
 * side takes record numbers instead: it runs a step for each existing pupil, seeks the entry with
 * the table's cursor, then changes, creates or deletes it and returns a count. Images are
 * snapshots, so they must be read again after an edit. Deleting a family wish or answering it
 * favourably can also create the council entry of the same step.
 */
#include "tables/orientation/SaisieOrientation.h"

#include <algorithm>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// The pointer leads into the image's own map, so it lasts no longer than the image. Null means the
// pupil had no such entry when the image was read, which the tests below treat as a value of its
// own kind or as 0.
const EntreeOrientationLue* ImageOrientationEleve::Entree(uint8_t genre, uint32_t voeu) const {
    const auto it = Entrees.find({genre, voeu});
    return it == Entrees.end() ? nullptr : &it->second;
}

// Counts on the first half of the (genre, wish) key, so gaps in the ranks don't matter: wishes 1
// and 3 of a genre give 2.
uint32_t ImageOrientationEleve::Compter(uint8_t genre) const {
    return uint32_t(std::count_if(Entrees.begin(), Entrees.end(),
                                  [genre](const auto& e) { return e.first.first == genre; }));
}

namespace {

TTableStockage* TableEntrees() {
    return UniteOrientationsEleve().Table();
}
uint32_t NumeroCourant(TTableStockage* t) {
    return t ? StockageNumeroRecordCourant(t) : 0;
}

// Screens out 0 and records deleted since the selection was made, before an entry is created for
// them.
bool EleveOrientationExiste(uint32_t eleve) {
    return eleve != 0 && LireEnregistrement<Eleve>(eleve).has_value();
}

std::string TexteCommentaire(uint32_t commentaire) {
    const std::optional<CommentaireOrientation> c = LireEnregistrement<CommentaireOrientation>(commentaire);
    return c ? c->Texte.Texte() : std::string();
}

// Every test of the family compares one value of each pupil's entry with the first pupil's.
template <class Valeur>
bool MemePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu,
                  Valeur valeur) {
    // An empty selection counts as uniform, and the early return also keeps front() and begin() +
    // 1 valid. A missing entry reaches `valeur` as null; the callers map it to 0 or an empty text,
    // so it equals an entry whose field is empty. Orientations 12, 12 and no entry give false,
    // while 0 and no entry give true.
    if (eleves.empty())
        return true;
    const auto premiere = valeur(eleves.front().Entree(genre, voeu));
    return std::all_of(eleves.begin() + 1, eleves.end(), [&](const ImageOrientationEleve& e) {
        return valeur(e.Entree(genre, voeu)) == premiere;
    });
}

// True as soon as one pupil fails the test, hence false for an empty selection. Callers that need
// at least one pupil have to check that themselves, as TousOntLEntree does.
template <class Manque>
bool UnManque(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu, Manque manque) {
    return std::any_of(eleves.begin(), eleves.end(),
                       [&](const ImageOrientationEleve& e) { return manque(e.Entree(genre, voeu)); });
}

uint8_t CycleOrientation(uint32_t orientation) {
    const std::optional<Orientation> o = LireEnregistrement<Orientation>(orientation);
    return o ? o->Cycle : 0;
}

// The guidance table's cursor on the pupil's entry; False without one.
bool AllerAEntree(uint32_t eleve, uint8_t genre, uint32_t voeu) {
    // The argument order changes here: this helper takes genre then wish, the table's search takes
    // wish then genre. Both are integers, so a swap would compile without an error.
    return TableEntrees() && OrientationsEleveTrouver(eleve, voeu, genre);
}

// Works on whatever entry the cursor is on, so a successful AllerAEntree or CreerEntree must come
// just before. The whole record is read, changed and written back, which keeps the fields that
// `changer` leaves alone.
bool ModifierEntreeCourante(const std::function<void(OrientationEleve&)>& changer) {
    OrientationEleve image = OrientationEleveCourante();
    changer(image);
    return ModifierOrientationEleve(image);
}

// The entry made for the pupil, the cursor on it; False when the table refused it.
bool CreerEntree(uint32_t eleve, uint8_t genre, uint32_t voeu, uint8_t origine) {
    if (!CreerOrientationEleve(eleve, genre, voeu, origine))
        return false;
    // Seeks the new entry by its key instead of relying on where the creation left the cursor,
    // since callers go straight on to ModifierEntreeCourante.
    return AllerAEntree(eleve, genre, voeu);
}

// The comment is deleted here, in the same room as its table, not through the wishes' port.
void SupprimerEntreeCourante(bool avecCommentaire) {
    // The comment's number has to be taken before the deletion, because the entry that holds it is
    // gone afterwards. Pass false when the comment must survive, as when a wish is moved to
    // another rank, or when it has already been deleted.
    const uint32_t commentaire = avecCommentaire ? OrientationEleveCourante().Commentaire : 0;
    const bool sans = false;
    SupprimerOrientationEleve(&sans);
    if (commentaire != 0)
        CommentairesOrientationSupprimerRecord(commentaire);
}

// A new comment record for the pupil, 0 when refused.
uint32_t CreerCommentaire(const std::string& texte, uint32_t eleve) {
    if (!CommentairesOrientationCreer(texte, eleve))
        return 0;
    // The number is that of the comment table's current record, so nothing may move that cursor
    // between the creation and this read.
    return NumeroCourant(UniteCommentairesOrientation().Table());
}

bool ModifierTexteCommentaire(uint32_t commentaire, const std::string& texte) {
    TTableStockage* t = UniteCommentairesOrientation().Table();
    if (!t || commentaire == 0)
        return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, commentaire))
        return false;
    CommentaireOrientation c = CommentaireOrientationCourant();
    // Cuts the text to 255 bytes, not characters; a shorter text passes through whole.
    c.Texte.Affecter(texte.substr(0, 255));
    return CommentairesOrientationModifier(c);
}

void SupprimerCommentaire(uint32_t commentaire) {
    if (commentaire != 0)
        CommentairesOrientationSupprimerRecord(commentaire);
}

// Only the two family genres make sense as input: anything other than the first step's request
// gives the council's decision.
uint8_t GenreConseil(uint8_t genre) {
    return genre == kGenreDemandeEtape1 ? kGenreAvisConseil : kGenreDecisionConseil;
}

// The council entry of the step, from the pupil's first favourable wish, when he has none yet.
void AssurerEtapeConseil(uint32_t eleve, uint8_t genre) {
    const uint32_t voeu = PremierVoeuFavorable(eleve, genre);
    if (voeu == 0)
        return;
    // The council entry is always at rank 1, whatever the rank of the wish it comes from. If wish
    // 2 is the first favourable one, its orientation, speciality and zone go to council entry 1.
    // An existing council entry is left as it stands, even when it names another orientation.
    const uint8_t conseil = GenreConseil(genre);
    if (AllerAEntree(eleve, conseil, 1))
        return;
    // The test above moved the cursor, so the favourable wish has to be sought again before it is
    // copied.
    if (!AllerAEntree(eleve, genre, voeu))
        return;
    const OrientationEleve favorable = OrientationEleveCourante();
    if (!CreerEntree(eleve, conseil, 1, OrigineSaisieOrientation()))
        return;
    ModifierEntreeCourante([&](OrientationEleve& r) {
        r.Orientation = favorable.Orientation;
        r.Specialite = favorable.Specialite;
        r.Zone = favorable.Zone;
    });
}

// The family wishes after a deleted one move up a rank, each with every field (its comment link,
// answer and source included); then the council entry of the step is ensured.
void RenumeroterVoeux(uint32_t eleve, uint8_t genre, uint32_t voeu) {
    if (genre != kGenreDemandeEtape1 && genre != kGenreDemandeEtape2)
        return;
    // Goes upwards so that rank c - 1 is already free when wish c moves into it. With wishes 1 to
    // 4 and wish 2 deleted, 3 becomes 2, then 4 becomes 3. A rank with no entry is passed over and
    // the later wishes still move by one.
    for (uint32_t c = voeu + 1; c <= kVoeuxParEtape; ++c) {
        if (!AllerAEntree(eleve, genre, c))
            continue;
        const OrientationEleve copie = OrientationEleveCourante();
        // The comment is kept because the copy still holds its link and the entry created at the
        // lower rank takes it over.
        SupprimerEntreeCourante(false);
        if (!CreerEntree(eleve, genre, c - 1, copie.Origine))
            continue;
        ModifierEntreeCourante([&](OrientationEleve& r) {
            // The new record keeps its own key and identifier, since assigning the whole copy
            // would give it those of the deleted record. The rank is set again for the same
            // reason: the copy still carries the old one.
            const int32_t cle = r.CleFichier;
            const uint32_t ident = r.Ident;
            r = copie;
            r.CleFichier = cle;
            r.Ident = ident;
            r.Rang = c - 1;
        });
    }
    AssurerEtapeConseil(eleve, genre);
}

// The entry and its comment go, then the wishes after it close the gap.
void SupprimerEtRenumeroter(uint32_t eleve, uint8_t genre, uint32_t voeu) {
    if (!AllerAEntree(eleve, genre, voeu))
        return;
    // The order matters: the rank must be empty before the later wishes move down into it. For
    // genres other than the two family requests, the second call returns at once and only the
    // deletion takes place.
    SupprimerEntreeCourante(true);
    RenumeroterVoeux(eleve, genre, voeu);
}

// Runs `traiter` for each pupil that still exists, inside one bracket; counts those it changed.
uint32_t PourChaqueEleve(const std::vector<uint32_t>& eleves,
                         const std::function<bool(uint32_t eleve)>& traiter) {
    if (!TableEntrees())
        return 0;
    // The position guard is declared after the bracket, so it is destroyed first, while the
    // bracket is still open. The steps run by `traiter` may therefore move the entries' cursor
    // freely.
    TCrochetTable crochet;
    TPositionSauvee position(TableEntrees());
    uint32_t n = 0;
    for (uint32_t eleve : eleves)
        if (EleveOrientationExiste(eleve) && traiter(eleve))
            ++n;
    return n;
}

} // namespace

// For a pupil who no longer exists the image keeps his number with Existe unset and no entries. If
// only the entries' table is unavailable, Existe and Appel are still filled in.
ImageOrientationEleve LireImageOrientationEleve(uint32_t eleve) {
    ImageOrientationEleve image;
    image.Eleve = eleve;
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    if (!e)
        return image;
    image.Existe = true;
    image.Appel = e->Appel;
    TTableStockage* t = TableEntrees();
    if (!t)
        return image;
    TPositionSauvee position(t);
    const auto lire = [&](uint8_t genre, uint32_t voeu) {
        if (!OrientationsEleveTrouver(eleve, voeu, genre))
            return;
        EntreeOrientationLue l;
        l.Numero = NumeroCourant(t);
        l.Entree = OrientationEleveCourante();
        // The comment's text is copied into the image, so later comparisons need no access to the
        // comment table.
        l.Commentaire = TexteCommentaire(l.Entree.Commentaire);
        image.Entrees.emplace(std::make_pair(genre, voeu), std::move(l));
    };
    // Both loops step through the genre constants by number, so they depend on those constants
    // being consecutive and in this order. Family requests are read at every rank, the later
    // genres at rank 1 only.
    for (uint8_t genre = kGenreDemandeEtape1; genre <= kGenreDemandeEtape2; ++genre)
        for (uint32_t voeu = 1; voeu <= kVoeuxParEtape; ++voeu)
            lire(genre, voeu);
    for (uint8_t genre = kGenreAvisConseil; genre <= kGenreOrientationEffective; ++genre)
        lire(genre, 1);
    return image;
}

// The result matches the list in order and length, with an image even for pupils who are gone;
// several tests use the first one as their reference.
std::vector<ImageOrientationEleve> LireImagesOrientation(const std::vector<uint32_t>& eleves) {
    std::vector<ImageOrientationEleve> images;
    images.reserve(eleves.size());
    for (uint32_t eleve : eleves)
        images.push_back(LireImageOrientationEleve(eleve));
    return images;
}

// 0 stands for an unknown level or orientation and for a pair with no relation, so the caller
// cannot tell these cases apart.
uint32_t NatureOrientationAuNiveau(uint32_t niveau, uint32_t orientation) {
    TTableStockage* t = UniteRelationsOrientationNiveau().Table();
    if (niveau == 0 || orientation == 0 || !t)
        return 0;
    TPositionSauvee position(t);
    return RelationsOrientationNiveauTrouver(orientation, niveau) ? RelationOrientationNiveauCourante().Nature
                                                                  : 0;
}

bool EstAvisFavorableValeur(uint8_t avis) {
    // The high bit of an answer is a separate flag, so it is masked off before comparing. A
    // favourable answer is recognised whether or not that bit is set.
    const uint8_t a = avis & 0x7F;
    return a == kAvisFavorable || a == kAvisTresFavorable;
}

bool MemeOrientationPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return MemePourTous(eleves, genre, voeu,
                        [](const EntreeOrientationLue* e) { return e ? e->Entree.Orientation : 0u; });
}

bool VoeuManquant(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return UnManque(eleves, genre, voeu, [](const EntreeOrientationLue* e) { return e == nullptr; });
}

bool SpecialiteManquante(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return UnManque(eleves, genre, voeu,
                    [](const EntreeOrientationLue* e) { return !e || e->Entree.Specialite == 0; });
}

bool EtablissementManquant(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return UnManque(eleves, genre, voeu,
                    [](const EntreeOrientationLue* e) { return !e || e->Entree.EtablissementAccueil == 0; });
}

bool MemeSpecialitePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return MemePourTous(eleves, genre, voeu,
                        [](const EntreeOrientationLue* e) { return e ? e->Entree.Specialite : 0u; });
}

// Compares the nature each orientation has at the given level, so pupils with different
// orientations still pass when the natures agree. Each comparison makes a lookup in the relations
// table.
bool MemeNaturePourTous(const std::vector<ImageOrientationEleve>& eleves, uint32_t niveau, uint8_t genre,
                        uint32_t voeu) {
    return MemePourTous(eleves, genre, voeu, [niveau](const EntreeOrientationLue* e) {
        return e ? NatureOrientationAuNiveau(niveau, e->Entree.Orientation) : 0u;
    });
}

bool MemeTypeOrientationPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre,
                                 uint32_t voeu) {
    return MemePourTous(eleves, genre, voeu, [](const EntreeOrientationLue* e) {
        return e ? CycleOrientation(e->Entree.Orientation) : uint8_t(0);
    });
}

// Compares the texts and not the record numbers: comments are created per pupil, so equal texts
// normally sit in different records.
bool MemeCommentairePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return MemePourTous(eleves, genre, voeu,
                        [](const EntreeOrientationLue* e) { return e ? e->Commentaire : std::string(); });
}

bool MemeReponsePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return MemePourTous(eleves, genre, voeu, [](const EntreeOrientationLue* e) {
        return e ? uint8_t(e->Entree.Avis & 0x7F) : uint8_t(0);
    });
}

bool MemeOptionPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre) {
    return MemePourTous(eleves, genre, 1,
                        [](const EntreeOrientationLue* e) { return e ? e->Entree.Option : 0u; });
}

bool MemeZonePourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre) {
    return MemePourTous(eleves, genre, 1,
                        [](const EntreeOrientationLue* e) { return e ? e->Entree.Zone : 0u; });
}

bool MemeEtablissementPourTous(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre) {
    return MemePourTous(eleves, genre, 1, [](const EntreeOrientationLue* e) {
        return e ? e->Entree.EtablissementAccueil : 0u;
    });
}

// An empty selection gives true without calling front(), because the lambda runs only when there
// is an element.
bool MemeAppelPourTous(const std::vector<ImageOrientationEleve>& eleves) {
    return std::all_of(eleves.begin(), eleves.end(),
                       [&](const ImageOrientationEleve& e) { return e.Appel == eleves.front().Appel; });
}

bool RangeeDisponible(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    // Rank 0 is refused first, as voeu - 1 would wrap round to the largest unsigned value.
    if (eleves.empty() || voeu == 0)
        return false;
    if (eleves.size() == 1) {
        const ImageOrientationEleve& e = eleves.front();
        // For a single pupil, a row opens if it is filled or if he has enough wishes to come
        // before it. With two wishes, row 3 is open (2 >= 2) and row 4 is closed (2 < 3). For
        // several pupils, each must have the wish just before.
        return e.Entree(genre, voeu) != nullptr || e.Compter(genre) >= voeu - 1;
    }
    return voeu == 1 || !VoeuManquant(eleves, genre, voeu - 1);
}

bool TousOntLEntree(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    return !eleves.empty() && !VoeuManquant(eleves, genre, voeu);
}

bool EntreeNonRepondue(const std::vector<ImageOrientationEleve>& eleves, uint8_t genre, uint32_t voeu) {
    if (eleves.empty())
        return false;
    // Only the first pupil of the selection is examined; a missing entry counts as unanswered.
    const EntreeOrientationLue* e = eleves.front().Entree(genre, voeu);
    return !e || (e->Entree.Avis & 0x7F) == kAvisAucun;
}

// The source code stored on entries created by hand: 3 in teacher mode, otherwise 2. Moved or
// carried-over wishes keep the source of the wish they were copied from.
uint8_t OrigineSaisieOrientation() {
    return ModeEnseignant() ? 3 : 2;
}

// Searches the ranks upwards and returns the lowest favourable one, 0 when there is none. The
// return happens inside the loop, so the position guard is what covers the cursor moved by the
// search.
uint32_t PremierVoeuFavorable(uint32_t eleve, uint8_t genre) {
    TTableStockage* t = TableEntrees();
    if (!t)
        return 0;
    TPositionSauvee position(t);
    for (uint32_t voeu = 1; voeu <= kVoeuxParEtape; ++voeu)
        if (OrientationsEleveTrouver(eleve, voeu, genre) &&
            EstAvisFavorableValeur(OrientationEleveCourante().Avis))
            return voeu;
    return 0;
}

// Tells beforehand whether choosing no orientation could delete an entry: one with a comment is
// kept and merely emptied, one without is a candidate for deletion.
bool OrientationAucuneSupprimerait(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu) {
    return std::any_of(eleves.begin(), eleves.end(), [&](uint32_t eleve) {
        const ImageOrientationEleve image = LireImageOrientationEleve(eleve);
        const EntreeOrientationLue* e = image.Entree(genre, voeu);
        return e && e->Entree.Commentaire == 0;
    });
}

uint32_t ModifierOrientationEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                                   uint32_t orientation,
                                   const std::function<bool(uint32_t eleve)>& supprimer) {
    // The questions come first: the bracket is not held open while the user answers.
    std::vector<uint32_t> aSupprimer;
    if (orientation == 0)
        for (uint32_t eleve : eleves) {
            const ImageOrientationEleve image = LireImageOrientationEleve(eleve);
            const EntreeOrientationLue* e = image.Entree(genre, voeu);
            // With no callback nothing is listed for deletion. A pupil whose deletion is declined
            // is left unchanged and not counted.
            if (e && e->Entree.Commentaire == 0 && supprimer && supprimer(eleve))
                aSupprimer.push_back(eleve);
        }
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        if (AllerAEntree(eleve, genre, voeu)) {
            const OrientationEleve r = OrientationEleveCourante();
            // An entry is rewritten when there is a new orientation or a comment to preserve.
            // Speciality, option and host school depend on the orientation, so they are cleared
            // with it, while the zone and the answer stay.
            if (orientation != 0 || r.Commentaire != 0)
                return ModifierEntreeCourante([&](OrientationEleve& m) {
                    m.Orientation = orientation;
                    m.Specialite = m.Option = m.EtablissementAccueil = 0;
                });
            if (std::find(aSupprimer.begin(), aSupprimer.end(), eleve) == aSupprimer.end())
                return false;
            SupprimerEtRenumeroter(eleve, genre, voeu);
            return true;
        }
        if (orientation == 0)
            return false;
        // An entry is created only for a real orientation; choosing none where there is no entry
        // changes nothing.
        return CreerEntree(eleve, genre, voeu, OrigineSaisieOrientation()) &&
               ModifierEntreeCourante([&](OrientationEleve& m) { m.Orientation = orientation; });
    });
}

// Never creates an entry: pupils without the wish are skipped and not counted. The fields form a
// chain, so a new speciality clears the option and host school below it, and a new option clears
// only the host school.
uint32_t ModifierSpecialiteEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                                  uint32_t specialite) {
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        return AllerAEntree(eleve, genre, voeu) && ModifierEntreeCourante([&](OrientationEleve& m) {
                   m.Specialite = specialite;
                   m.Option = m.EtablissementAccueil = 0;
               });
    });
}

uint32_t ModifierOptionEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                              uint32_t option) {
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        return AllerAEntree(eleve, genre, voeu) && ModifierEntreeCourante([&](OrientationEleve& m) {
                   m.Option = option;
                   m.EtablissementAccueil = 0;
               });
    });
}

// Spaces and line breaks alone count as empty, as does a text of length zero. A tab counts as
// content.
bool CommentaireOrientationVide(const std::string& texte) {
    return texte.find_first_not_of(" \r\n") == std::string::npos;
}

// Four cases for each entry: an existing comment is rewritten or deleted, a missing one is
// created, or there is nothing to do when the text is empty too. The entries themselves are never
// created here.
uint32_t ModifierCommentaireEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                                   const std::string& texte) {
    const bool vide = CommentaireOrientationVide(texte);
    const std::string garde = texte.substr(0, 255);
    TTableStockage* tc = UniteCommentairesOrientation().Table();
    if (!tc)
        return 0;
    TPositionSauvee positionCommentaires(tc);
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        if (!AllerAEntree(eleve, genre, voeu))
            return false;
        const OrientationEleve r = OrientationEleveCourante();
        if (r.Commentaire != 0) {
            if (!vide)
                return ModifierTexteCommentaire(r.Commentaire, garde);
            SupprimerCommentaire(r.Commentaire);
            // The entry is sought again after the comment's deletion, since the cursor is not
            // assumed to have stayed on it.
            if (!AllerAEntree(eleve, genre, voeu))
                return true;
            // Without its comment, an entry that has no orientation, speciality, host school or
            // option holds no choice any more and is removed. Otherwise it stays and its link is
            // reset, so that it does not name a deleted record.
            if (r.Orientation == 0 && r.Specialite == 0 && r.EtablissementAccueil == 0 && r.Option == 0) {
                SupprimerEntreeCourante(false);
                return true;
            }
            return ModifierEntreeCourante([](OrientationEleve& m) { m.Commentaire = 0; });
        }
        if (vide)
            return false;
        const uint32_t commentaire = CreerCommentaire(garde, eleve);
        if (commentaire == 0 || !AllerAEntree(eleve, genre, voeu))
            return false;
        return ModifierEntreeCourante([&](OrientationEleve& m) { m.Commentaire = commentaire; });
    });
}

uint32_t ModifierReponseEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu,
                               uint8_t avis) {
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        if (!AllerAEntree(eleve, genre, voeu))
            return false;
        // Each pupil's own wish decides: a flag carried over from the pupil before would give this
        // one a council entry from another of his wishes.
        const OrientationEleve avant = OrientationEleveCourante();
        // Covers both directions: the wish was favourable before, or becomes so now, and in either
        // case has an orientation. When a favourable answer is withdrawn, AssurerEtapeConseil
        // looks for another favourable wish and does nothing if none is left.
        bool favorable = EstAvisFavorableValeur(avant.Avis) && avant.Orientation != 0;
        if (!ModifierEntreeCourante(
                [&](OrientationEleve& m) { m.Avis = uint8_t((m.Avis & 0x80) | (avis & 0x7F)); }))
            return false;
        favorable = favorable || (EstAvisFavorableValeur(avis) && avant.Orientation != 0);
        if (favorable && (genre == kGenreDemandeEtape1 || genre == kGenreDemandeEtape2))
            AssurerEtapeConseil(eleve, genre);
        return true;
    });
}

uint32_t ModifierEtablissementEtapes(const std::vector<uint32_t>& eleves, uint8_t genre,
                                     uint32_t etablissement) {
    // The zone follows the school and is looked up once for the whole selection. With no school
    // found it becomes 0, so clearing the school clears the zone as well. Only wish 1 is
    // concerned.
    const std::optional<EtablissementAccueil> e = LireEnregistrement<EtablissementAccueil>(etablissement);
    const uint32_t zone = e ? e->Zone : 0;
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        return AllerAEntree(eleve, genre, 1) && ModifierEntreeCourante([&](OrientationEleve& m) {
                   m.EtablissementAccueil = etablissement;
                   m.Zone = zone;
               });
    });
}

uint32_t ModifierZoneEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t zone) {
    TTableStockage* te = UniteEtablissementsAccueil().Table();
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        if (!AllerAEntree(eleve, genre, 1))
            return false;
        const uint32_t etablissement = OrientationEleveCourante().EtablissementAccueil;
        if (!ModifierEntreeCourante([&](OrientationEleve& m) { m.Zone = zone; }))
            return false;
        // The zone is also written to the host school's own record, which keeps the two in step
        // for this pupil. That record is shared: later choices of the school through
        // ModifierEtablissementEtapes will take the new zone.
        if (te && etablissement != 0) {
            TPositionSauvee position(te);
            if (StockageAllerAuRecord(te, etablissement)) {
                EtablissementAccueil r = EtablissementAccueilCourant();
                r.Zone = zone;
                EtablissementsAccueilModifier(r);
            }
        }
        return true;
    });
}

// Deletes without asking and takes the comment along, unlike choosing no orientation, which keeps
// an entry that has a comment.
uint32_t SupprimerEtapes(const std::vector<uint32_t>& eleves, uint8_t genre, uint32_t voeu) {
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        if (!AllerAEntree(eleve, genre, voeu))
            return false;
        SupprimerEtRenumeroter(eleve, genre, voeu);
        return true;
    });
}

// To be asked before DefinirAppelEleves with false, which deletes these final decisions and their
// comments.
bool AppelSupprimeraitDecisions(const std::vector<uint32_t>& eleves) {
    return std::any_of(eleves.begin(), eleves.end(), [](uint32_t eleve) {
        return LireImageOrientationEleve(eleve).Entree(kGenreDecisionDefinitive, 1) != nullptr;
    });
}

uint32_t DefinirAppelEleves(const std::vector<uint32_t>& eleves, bool appel) {
    if (!TableEntrees())
        return 0;
    TCrochetTable crochet;
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    for (uint32_t eleve : eleves) {
        if (!EleveOrientationExiste(eleve))
            continue;
        // The pupils are gathered first and the flag is written once for the whole set.
        // Withdrawing the appeal also removes the final decision, if there is one; setting it
        // leaves the entries alone.
        LongSetAjouter(eleve, ensemble);
        if (!appel && AllerAEntree(eleve, kGenreDecisionDefinitive, 1))
            SupprimerEntreeCourante(true);
    }
    ModifierChampElevesDuTableau(ChampEleve::Appel, ensemble, appel ? 1 : 0);
    // The count is read before the set is released. It covers the pupils placed in the set,
    // whether or not their flag had a different value.
    const uint32_t n = ensemble.Nombre;
    LongSetLiberer(ensemble);
    return n;
}

uint32_t ReporterDemandesEleves(const std::vector<uint32_t>& eleves) {
    return PourChaqueEleve(eleves, [&](uint32_t eleve) {
        bool change = false;
        for (uint32_t voeu = 1; voeu <= kVoeuxParEtape; ++voeu) {
            // A rank with no first-step wish is skipped, so a second-step wish already at that
            // rank stays as it was.
            if (!AllerAEntree(eleve, kGenreDemandeEtape1, voeu))
                continue;
            const OrientationEleve source = OrientationEleveCourante();
            const std::string texte = TexteCommentaire(source.Commentaire);
            if (!AllerAEntree(eleve, kGenreDemandeEtape2, voeu) &&
                !CreerEntree(eleve, kGenreDemandeEtape2, voeu, source.Origine))
                continue;
            // The second-step wish keeps a comment of its own: sharing the first step's record would
            // let the deletion of either entry take the other's comment.
            uint32_t commentaire = OrientationEleveCourante().Commentaire;
            // Three cases: no source comment removes the second step's own, an existing one has
            // its text replaced, and a missing one is created. If the creation is refused, the
            // link stays 0 and the rest of the wish is still carried over.
            if (source.Commentaire == 0) {
                SupprimerCommentaire(commentaire);
                commentaire = 0;
            } else if (commentaire != 0) {
                ModifierTexteCommentaire(commentaire, texte);
            } else {
                commentaire = CreerCommentaire(texte, eleve);
            }
            if (!AllerAEntree(eleve, kGenreDemandeEtape2, voeu))
                continue;
            // The write stands to the left of the || on purpose: with `change` first,
            // short-circuit evaluation would skip every wish after the first one that succeeded.
            change = ModifierEntreeCourante([&](OrientationEleve& m) {
                         m.Orientation = source.Orientation;
                         m.Specialite = source.Specialite;
                         m.EtablissementAccueil = source.EtablissementAccueil;
                         m.Option = source.Option;
                         m.Commentaire = commentaire;
                         m.Zone = source.Zone;
                         m.Origine = source.Origine;
                         // The answer belongs to the first step, so the carried-over wish starts
                         // with its low seven bits at 0; only the high bit already stored on the
                         // second-step entry is kept.
                         m.Avis = uint8_t(m.Avis & 0x80);
                     }) ||
                     change;
        }
        return change;
    });
}

bool DroitSurEleveOrientation(uint32_t eleve, const std::function<bool()>& droit) {
    TTableStockage* t = UniteEleves().Table();
    if (!t || eleve == 0 || !droit) return false;
    TPositionSauvee position(t);
    // `droit` receives no argument, so it can only judge the pupil through the table's current
    // record; the seek must succeed before it is called. A missing table, pupil or callback means
    // no right.
    return StockageAllerAuRecord(t, eleve) && droit();
}

bool DonnerNiveauClasseOrientation(uint32_t classe, uint32_t niveau) {
    TTableStockage* t = UniteClasses().Table();
    if (!t || classe == 0) return false;
    TPositionSauvee position(t);
    // ModifierNiveauClasse is given only the level and so acts on the current class. The && keeps
    // it from running when the seek fails, which would otherwise change whichever class the cursor
    // was on.
    return StockageAllerAuRecord(t, classe) && ModifierNiveauClasse(niveau);
}

} // namespace tvl
