/*
 * Keeps the pupils' guidance entries, found by pupil, stage type and rank, and converts them
 * between memory, the disk and a teacher's merged file. In memory the links are record numbers; on
 * disk they are Idents, translated through the neighbour tables. Searches and walks set the unit's
 * shared current record, and the changes, deletions and questions then act on it, so a caller must
 * be positioned first. InitialiserOrientationsEleve has to run before the rest: it builds the
 * unit, resolves the neighbours and subscribes to the pupils' deletions and counts.
 * FinaliserOrientationsEleve undoes this.
 */
#include "tables/notes/TvlOrientationEleve.h"

#include <cstring>
#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/ImportsPourDonnees.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

constexpr int kNumeroTableOrientationEleve = 82;
constexpr uint32_t kIndexEntree = 2, kIndexCleFichierOrientationEleve = 3;

std::unique_ptr<TUniteTable> UniteOrientationEleve;
// The pupils, and the guidance reference tables: until their units exist, the placeholders, whose
// records keep their Idents through a load and a save.
TableVoisine ElevesOrientationEleve_, Orientations_, Specialites_, Etablissements_, Options_, Commentaires_, Zones_;

// Null both before initialisation and while the unit has no table, so that one test covers the two
// cases.
TTableStockage* T_OrientationEleve() { return UniteOrientationEleve ? UniteOrientationEleve->Table() : nullptr; }
OrientationEleve& C_OrientationEleve() { return OrientationEleveCourante(); }

// Reads fixed offsets that CoderOrientationEleve must match. The single bytes at 4 and 12 are each
// followed by three unread bytes, so the next fields start at 8 and 16.
bool DecoderCourantOrientationEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<OrientationEleve*>(m);
    r.Ident = LireU32(d);
    r.MarqueSuppression = d[4];
    // The disk holds the pupil's Ident, which becomes a local record number here; the six other
    // links below follow the same path.
    r.Eleve = NumeroDepuisIdentLu(ElevesOrientationEleve_, LireU32(d + 8));
    r.TypeOrientation = d[12];
    r.Rang = LireU32(d + 16);
    r.Orientation = NumeroDepuisIdentLu(Orientations_, LireU32(d + 20));
    r.Specialite = NumeroDepuisIdentLu(Specialites_, LireU32(d + 24));
    r.EtablissementAccueil = NumeroDepuisIdentLu(Etablissements_, LireU32(d + 28));
    r.Option = NumeroDepuisIdentLu(Options_, LireU32(d + 32));
    r.Commentaire = NumeroDepuisIdentLu(Commentaires_, LireU32(d + 36));
    r.Zone = NumeroDepuisIdentLu(Zones_, LireU32(d + 40));
    r.Avis = d[44];
    // The origin has no place on disk, so an entry read back starts at 0, for which
    // TexteSourceOrientation gives an empty text.
    r.Origine = 0;
    return true;
}

// A per-table file of a base converted from before 5.0.4: its entries were made by this program.
bool DecoderAvant504(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderCourantOrientationEleve(d, m, desc);
    // The same old layout met outside a per-table file keeps origin 0. The value 2 is also the one
    // a merge gives to the entries it creates.
    if (DecodageDepuisFichierTable) static_cast<OrientationEleve*>(m)->Origine = 2;
    return true;
}

// Mirror of the decoder: an offset changed here must change there too. Origine and the bytes at 5
// to 7 and 13 to 15 are not written.
void CoderOrientationEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const OrientationEleve*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.MarqueSuppression;
    EcrireU32(IdentPourDisque(ElevesOrientationEleve_, r.Eleve), d + 8);
    d[12] = r.TypeOrientation;
    EcrireU32(r.Rang, d + 16);
    EcrireU32(IdentPourDisque(Orientations_, r.Orientation), d + 20);
    EcrireU32(IdentPourDisque(Specialites_, r.Specialite), d + 24);
    EcrireU32(IdentPourDisque(Etablissements_, r.EtablissementAccueil), d + 28);
    EcrireU32(IdentPourDisque(Options_, r.Option), d + 32);
    EcrireU32(IdentPourDisque(Commentaires_, r.Commentaire), d + 36);
    EcrireU32(IdentPourDisque(Zones_, r.Zone), d + 40);
    d[44] = r.Avis;
}

void DefinirIndexOrientationEleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<OrientationEleve>(t);
    // The order of the parts matters. With the deletion marker first and the pupil second, a
    // pupil's live entries are adjacent and sorted by type, then rank, which
    // EleveParcourirOrientations relies on. The parts point into the current buffer, so a search
    // takes its key from there.
    StockageDefinirIndex(t, kIndexEntree, 4, true);
    StockageDefinirPartieCle(t, kIndexEntree, 1, &b.MarqueSuppression, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexEntree, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEntree, 3, &b.TypeOrientation, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexEntree, 4, &b.Rang, 4, ComparerCardinal);
}

// The key is written into the current buffer, which replaces four fields of the current record
// even when nothing is found; copy what is needed before calling. Marker 0 restricts the match to
// live entries.
bool ChercherEntree(uint32_t eleve, uint8_t type, uint32_t rang) {
    C_OrientationEleve().MarqueSuppression = 0;
    C_OrientationEleve().Eleve = eleve;
    C_OrientationEleve().TypeOrientation = type;
    C_OrientationEleve().Rang = rang;
    return UniteOrientationEleve->Chercher(kIndexEntree);
}

void Correspondance(uint32_t identLu, uint32_t identBase) {
    if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableOrientationEleve, identLu, identBase);
}

// A record of the base file: inserted as it is; in a teacher's merge, paired with the base's entry
// of the same pupil, stage and rank, which it replaces or, with the deletion marker, deletes.
void InsererLuOrientationEleve(void* memoire, uint32_t identLu) {
    // A copy is taken at once, so that the image does not depend on what the searches and changes
    // below do to the current buffer.
    const OrientationEleve image = *static_cast<OrientationEleve*>(memoire);
    auto& h = OrientationDonnees;
    if (!ModeTransfert) {
        std::memcpy(&C_OrientationEleve(), &image, sizeof image);
        // The base loader raises the ident counter once the table is read.
        StockageAjouterRecord(T_OrientationEleve());
        VerifierChargementBase(".ORE");
        return;
    }
    // The permission question takes the pupil's Ident, not the record number. With no callback
    // installed the entry is refused, just as when the callback answers False.
    const uint32_t identEleve = IdentPourDisque(ElevesOrientationEleve_, image.Eleve);
    if (!h.ProfesseurPeutSaisir || !h.ProfesseurPeutSaisir(identEleve)) {
        ImportsDonnees.CompterFusion();
        return;
    }
    const bool trouve = ChercherEntree(image.Eleve, image.TypeOrientation, image.Rang);
    if (trouve && image.MarqueSuppression != 0) {
        // The status is set to success so that the check that follows does not see what the search
        // left in it.
        StockageStatut = 1;
        VerifierChargementBase(".ORE");
        // The base Ident is given as 0 because the matching entry is about to be deleted.
        Correspondance(identLu, 0);
        SupprimerOrientationEleve();
    } else if (trouve) {
        StockageStatut = 1;
        VerifierChargementBase(".ORE");
        OrientationEleve copie = image;
        copie.MarqueSuppression = 0;
        ModifierOrientationEleve(copie);
        Correspondance(identLu, C_OrientationEleve().Ident);
        ImportsDonnees.CompterFusion();
    } else if (image.MarqueSuppression == 0) {
        // Creation takes only the key and the origin; the second call writes the choices, the
        // opinion and the links onto the new record. A file entry with the deletion marker and no
        // counterpart reaches neither branch and changes nothing.
        if (CreerOrientationEleve(image.Eleve, image.TypeOrientation, image.Rang, 2)) {
            ModifierOrientationEleve(image);
            Correspondance(identLu, C_OrientationEleve().Ident);
            ImportsDonnees.CompterFusion();
        }
        // Reset whether or not the creation succeeded, so that a refused one does not reach the
        // check through the status.
        StockageStatut = 1;
        VerifierChargementBase(".ORE");
    }
}

} // namespace

DescriptionTable DescriptionOrientationsEleve() {
    DescriptionTable d;
    DecrireEnregistrement<OrientationEleve>(d);
    d.Tag = ".ORE";
    d.NumeroTable = kNumeroTableOrientationEleve;
    d.EmplacementCompteur = 84;
    d.OctetCommande = 0x55;
    d.TailleDisque = kTailleOrientationEleveDisque;
    // Two layouts of the same size, told apart by the file's version: they differ only in the
    // origin their decoder sets. A 5.0.3 file takes the first, a 5.0.4 file the second.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleOrientationEleveDisque, DecoderAvant504},
                      {{5, 0, 4, 0}, kTailleOrientationEleveDisque, DecoderCourantOrientationEleve}};
    d.Coder = CoderOrientationEleve;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexOrientationEleve;
    d.IndexCleFichier = kIndexCleFichierOrientationEleve;
    d.InsererLu = InsererLuOrientationEleve;
    return d;
}

TVL_DEFINIR_UNITE(OrientationEleve, OrientationsEleve, OrientationEleveCourante, *UniteOrientationEleve)

uint32_t OrientationsEleveTailleDisque(uint32_t nombre) { return nombre * kTailleOrientationEleveDisque; }
bool OrientationsEleveDisqueVersMemoire(const uint8_t* disque, OrientationEleve& r, uint32_t cle, uint8_t operation) {
    return UniteOrientationEleve->ConvertirDepuisDisque(disque, &r, cle, operation);
}
void OrientationsEleveMemoireVersDisque(const OrientationEleve& r, uint8_t* disque, uint32_t cle, uint8_t operation) {
    UniteOrientationEleve->ConvertirVersDisque(&r, disque, cle, operation);
}

// The fields not passed in keep the values of the initialiser. This function does not itself look
// for an entry with the same key; the merge does so beforehand with ChercherEntree.
bool CreerOrientationEleve(uint32_t eleve, uint8_t type, uint32_t rang, uint8_t origine) {
    if (!T_OrientationEleve()) return false;
    OrientationEleve r;
    OrientationsEleveInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.TypeOrientation = type;
    r.Rang = rang;
    r.Origine = origine;
    // The pupil is looked for inside the bracket: another station may have just deleted it.
    return UniteOrientationEleve->Creer(&r, CM_CREER_ORIENTATIONELEVE, [eleve] { return ElevesOrientationEleve_.Existe(eleve); });
}

bool ModifierOrientationEleve(const OrientationEleve& image) {
    // The change goes to whichever record is current, and record number 0 means there is none.
    if (!T_OrientationEleve() || StockageNumeroRecordCourant(T_OrientationEleve()) == 0) return false;
    return UniteOrientationEleve->Modifier(&image, CM_MODIFIER_ORIENTATIONELEVE);
}

// A null pointer deletes the linked comment as well; a pointer to false keeps it. During a
// transfer the comment is left alone in both cases.
void SupprimerOrientationEleve(const bool* avecCommentaire) {
    if (!T_OrientationEleve()) return;
    const uint32_t commentaire = C_OrientationEleve().Commentaire;
    if (commentaire != 0 && (!avecCommentaire || *avecCommentaire) && !ModeTransfert) {
        // Deleting the comment may move this table. The position is restored at the end of this
        // block, before Supprimer acts on the current record.
        TPositionSauvee position(T_OrientationEleve());
        OrientationDonnees.SupprimerCommentaire(commentaire);
    }
    UniteOrientationEleve->Supprimer(CM_SUPPRIMER_ORIENTATIONELEVE);
}

bool OrientationsEleveParcourir(RappelOrientationEleve rappel, void* donnees) {
    return ParcourirIndex(*UniteOrientationEleve, 0, rappel, donnees);
}

bool EleveParcourirOrientations(RappelOrientationEleve rappel, void* donnees) {
    if (!T_OrientationEleve() || !UniteEleves().Table()) return false;
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    if (eleve == 0) return false;
    // Real types run from 1 to 6, so type 0 and rank 0 sort before the pupil's first entry. The
    // search only places the index there, and its answer is ignored because no exact match is
    // expected.
    ChercherEntree(eleve, 0, 0);
    // The first condition ends the walk as soon as the key leaves this pupil. Entries of type and
    // rank 3/1, 1/2 and 1/1 are visited as 1/1, 1/2, 3/1.
    return ParcourirIndex(
        T_OrientationEleve(), kIndexEntree, true, false, [eleve] { return C_OrientationEleve().MarqueSuppression == 0 && C_OrientationEleve().Eleve == eleve; },
        [] { return true; }, [&] { return rappel(donnees); });
}

void SupprimerOrientationsDeLEleve(uint32_t eleve) {
    TTableStockage* t = UniteEleves().Table();
    if (!t || !T_OrientationEleve()) return;
    // The deletion below works on the pupils table's current pupil, so that table is moved to the
    // given one and put back on exit.
    TPositionSauvee position(t);
    if (StockageAllerAuRecord(t, eleve)) EleveSupprimerOrientations();
}

void EleveSupprimerOrientations() {
    EleveParcourirOrientations(
        [](void*) {
            // Called without an argument, so the linked comments go too. The routine answers False
            // because True would stop the walk with entries left.
            SupprimerOrientationEleve();
            return false;
        },
        nullptr);
}

// The rank comes before the type here, the reverse of ChercherEntree.
bool OrientationsEleveTrouver(uint32_t eleve, uint32_t rang, uint8_t type) {
    return T_OrientationEleve() && ChercherEntree(eleve, type, rang);
}

bool OrientationEleveDerniereEtape(uint32_t eleve, uint32_t n) {
    // The stage types from the latest to the earliest, type 2 being tried before type 3. With n =
    // 2 only types 6 and 5 are tried, and an n above 6 stops at the sixth. Only rank 1 is looked
    // at, and on True the table stands on the entry found.
    static constexpr uint8_t kTypes[] = {6, 5, 4, 2, 3, 1};
    for (uint32_t i = 0; i < n && i < 6; ++i)
        if (OrientationsEleveTrouver(eleve, 1, kTypes[i])) return true;
    return false;
}

uint32_t OrientationEleveDerniereOrientation(uint32_t eleve, uint32_t n) {
    if (!T_OrientationEleve()) return 0;
    // The stage search moves the table, so the caller's position is put back once the result has
    // been read.
    TPositionSauvee position(T_OrientationEleve());
    return OrientationEleveDerniereEtape(eleve, n) ? C_OrientationEleve().Orientation : 0;
}

uint32_t EleveCompterOrientations(uint8_t type) {
    if (type < 1 || type > 6) return 0;
    // The pair carries the wanted type into the routine and the count back out, through the single
    // pointer a walk passes.
    std::pair<uint8_t, uint32_t> compte{type, 0};
    EleveParcourirOrientations(
        [](void* d) {
            auto& p = *static_cast<std::pair<uint8_t, uint32_t>*>(d);
            if (C_OrientationEleve().TypeOrientation == p.first) ++p.second;
            return false;
        },
        &compte);
    return compte.second;
}

uint32_t EleveCompterToutesOrientations() {
    uint32_t n = 0;
    EleveParcourirOrientations(
        [](void* d) {
            ++*static_cast<uint32_t*>(d);
            return false;
        },
        &n);
    return n;
}

uint32_t OrientationsEleveCompterDuProfesseur() {
    uint32_t n = 0;
    const double debut = PremiereDateAnneeRelations();
    // Entries are counted, not pupils: a pupil with three entries adds three. Each entry's pupil
    // is made current for the question, which covers 365 days with both ends included.
    ParcourirNumeros(T_OrientationEleve(), [&] {
        SurEnregistrement(UniteEleves(), C_OrientationEleve().Eleve, [&] {
            if (EleveAProfesseurEntreDates(debut, debut + 364)) ++n;
        });
        return false;
    });
    return n;
}

// A walk routine that never stops the walk. It deletes the current entry only for code 3 and type
// 1 or 3; a null code does nothing.
bool OrientationEleveSupprimerDemandes(void* code) {
    if (code && *static_cast<const int*>(code) == 3 && (C_OrientationEleve().TypeOrientation == 1 || C_OrientationEleve().TypeOrientation == 3))
        SupprimerOrientationEleve();
    return false;
}

// 1 is favourable and 4 very favourable in the table of TexteAvisOrientation; 2 and 3 lie between
// them, so a range test would not do.
bool EstAvisFavorable() { return C_OrientationEleve().Avis == 1 || C_OrientationEleve().Avis == 4; }

namespace {
void TexteOrientationEleve(uint8_t valeur, std::initializer_list<const char*> cles, std::string& texte) {
    // A value past the list leaves the text as the caller had it, while an empty key clears it.
    if (valeur >= cles.size()) return;
    const char* cle = cles.begin()[valeur];
    texte = *cle ? TraduireCle(cle) : std::string();
}
} // namespace

void TexteAvisOrientation(uint8_t avis, std::string& texte) {
    // The high bit is masked off before the lookup, so 0x81 gives the text of 1.
    TexteOrientationEleve(avis & 0x7F,
          {"TvlOrientationEleveAucun", "TvlOrientationEleveFavorable", "TvlOrientationEleveReserve",
           "TvlOrientationEleveDefavorable", "TvlOrientationEleveTresFav"},
          texte);
}

void TexteAvisOrientationCourt(uint8_t avis, std::string& texte) {
    TexteOrientationEleve(avis, {"", "TvlOrientationEleveFav", "TvlOrientationEleveRes", "TvlOrientationEleveDef", "TvlOrientationEleveTFav"},
          texte);
}

void TexteSourceOrientation(uint8_t origine, std::string& texte) {
    TexteOrientationEleve(origine, {"", "TvlOrientationEleveInternet", "TvlOrientationEleveTavelin", "TvlOrientationEleveDravo"}, texte);
}

// Clears the link to a comment that belongs to another pupil. The counter is increased for each
// such entry and not reset here, so the caller sets its starting value.
void OrientationsEleveDelierCommentaires(uint32_t& compteur) {
    ParcourirNumeros(T_OrientationEleve(), [&] {
        const uint32_t commentaire = C_OrientationEleve().Commentaire;
        if (commentaire == 0) return false;
        const uint32_t eleve = OrientationDonnees.EleveDuCommentaire(commentaire);
        // An unknown owner keeps the link.
        if (eleve == 0 || eleve == C_OrientationEleve().Eleve) return false;
        OrientationEleve image = C_OrientationEleve();
        image.Commentaire = 0;
        ModifierOrientationEleve(image);
        ++compteur;
        return false;
    });
}

void OrientationsEleveVerifierApresChargement() {
    if (ModeTransfert || !EstVersionFichierAnterieure(5, 0, 0, 0)) return;
    uint32_t compteur = 0;
    OrientationsEleveDelierCommentaires(compteur);
}

void OrientationsEleveReparer() {
    if (!T_OrientationEleve() || !EstVersionFichierAnterieure(7, 0, 2, 9)) return;
    TCrochetTable crochet;
    uint32_t compteur = 0;
    OrientationsEleveDelierCommentaires(compteur);
}

namespace {
constexpr const char* kAbonneOrientationsEleve = "OrientationsEleve";
} // namespace

void InitialiserOrientationsEleve() {
    ConstruireUnite(UniteOrientationEleve, DescriptionOrientationsEleve());
    // The neighbours are resolved by tag here, and the decoder and the coder depend on them to
    // translate the links.
    ElevesOrientationEleve_ = VoisineParTag(".ELE");
    Orientations_ = VoisineParTag(".ORI");
    Specialites_ = VoisineParTag(".SPE");
    Etablissements_ = VoisineParTag(".ETC");
    Options_ = VoisineParTag(".OPT");
    Commentaires_ = VoisineParTag(".CMT");
    Zones_ = VoisineParTag(".ZON");
    // Both subscriptions use the same name, so the single Desabonner in FinaliserOrientationsEleve
    // covers them.
    AbonnerSuppressionEleve(kAbonneOrientationsEleve, CascadeEleve::Orientations, SupprimerOrientationsDeLEleve);
    // Every orientation of the pupil counts, whatever the dates asked.
    AbonnerCompteEleve(kAbonneOrientationsEleve, DonneeEleve::Orientations, [](uint32_t eleve, double, double) -> uint32_t {
        TTableStockage* t = UniteEleves().Table();
        if (!t || !T_OrientationEleve()) return 0;
        // The count works on the current pupil, so the pupils table is moved for it and restored
        // afterwards. A pupil that cannot be reached counts 0.
        TPositionSauvee position(t);
        return StockageAllerAuRecord(t, eleve) ? EleveCompterToutesOrientations() : 0;
    });
}

void FinaliserOrientationsEleve() {
    // Unsubscribing comes before the unit is destroyed, so that no pupil event reaches these
    // routines while it is being taken down.
    EvenementsEnregistrements.Desabonner(kAbonneOrientationsEleve);
    OrientationDonnees = {};
    UniteOrientationEleve.reset();
}

} // namespace tvl
