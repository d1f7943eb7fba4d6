/*
 * Keeps the table of sanctions: it reads three disk layouts, writes the latest one, and creates,
 * changes, depersonalises and deletes records, then turns them into texts and counts. The code
 * works through one shared current record, which is also the buffer where search keys are written,
 * so a routine that walks the table usually saves the cursor first and lists the record numbers
 * before acting on them. InitialiserSanctions builds the unit and links the neighbouring tables;
 * before it, and after FinaliserSanctions, T_Sanction() is null and the entry points answer with
 * nothing, zero or false. When an old base is loaded, the durations must be read before the
 * sanctions that refer to them.
 */
#include "tables/viescolaire/TvlSanction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/ArrayInstances.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EcritureFusionnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/OrdresTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlOrdresSanction.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

namespace {

constexpr int kNumeroTableSanction = 127;
constexpr int kNumeroTableDurees = 123;
constexpr int kEmplacementCompteurSanction = 127;
// Index 2 is the one the description names as the file key; DefinirIndexSanction defines 3 and 4,
// both led by the pupil. These numbers have to stay within the NombreIndex of the description.
constexpr uint32_t kIndexCleSanction = 2, kIndexEleveDateSanction = 3, kIndexEleveNature = 4;
constexpr const char* kAbonneSanction = "Sanctions";

std::unique_ptr<TUniteTable> UniteSanction;
// A sanction holds record numbers in memory and idents on disk; these neighbours convert one into
// the other. InitialiserSanctions binds them by table tag.
TableVoisine ObjetsSanction_, ElevesSanction_, AgentsSanction_, LettresSanction_, SMSTypesSanction_, Natures_Sanction_;

// The durations of an old base being read, by ident: count and kind.
std::map<uint32_t, std::pair<uint32_t, uint8_t>> Durees_[kNombreBasesOuvertes];

TTableStockage* T_Sanction() { return UniteSanction ? UniteSanction->Table() : nullptr; }
// Dereferences the unit, so T_Sanction() has to be known non-null first. Writing to this record
// outside a modification just prepares a search key.
Sanction& C_Sanction() { return Courant<Sanction>(*UniteSanction); }
uint32_t NumeroSanction() { return T_Sanction() ? StockageNumeroRecordCourant(T_Sanction()) : 0; }
TTableStockage* TE_Sanction() { return UniteEleves().Table(); }
uint32_t EleveCourantSanction_() { return TE_Sanction() ? StockageNumeroRecordCourant(TE_Sanction()) : 0; }

// The fields every layout shares, up to the start's end.
void DecoderDebutSanction(const uint8_t* d, Sanction& r) {
    // The references go from ident to record number here, through the neighbours. The offsets are
    // common to the three layouts up to byte 47; what follows differs, which is why the decoders
    // part after this call.
    r.Ident = LireU32(d + 4);
    r.Date = LireDouble(d + 8);
    r.ObjetDossier = NumeroDepuisIdentLu(ObjetsSanction_, LireU32(d + 16));
    r.Nature = NumeroDepuisIdentLu(Natures_Sanction_, LireU32(d + 20));
    r.Eleve = NumeroDepuisIdentLu(ElevesSanction_, LireU32(d + 24));
    r.Demandeur = NumeroDepuisIdentLu(AgentsSanction_, LireU32(d + 28));
    r.Debut = LireDouble(d + 32);
    r.Fin = LireDouble(d + 40);
}

// An old record's duration reference: the count and kind of the duration found, else 0 days.
void ConvertirDuree(uint32_t ident, Sanction& r) {
    // The map is that of the base being loaded, so DureesSanctionLire must have run for the same
    // base. Ident 0 goes straight to "not found" without a search. An old record has no half-day,
    // hence the start set to morning.
    const auto& durees = Durees_[NumeroBaseCourante];
    const auto i = ident == 0 ? durees.end() : durees.find(ident);
    r.Duree = i == durees.end() ? 0.0f : float(i->second.first);
    r.GenreDuree = i == durees.end() ? 0 : i->second.second;
    r.DemiJourneeDebut = 0;
}

// Here d is the start of the tail, not of the record: the caller passes d + 104, d + 308 or d +
// 312 according to the layout, and the ten bytes read are laid out alike in the three.
void DecoderFin(const uint8_t* d, Sanction& r) {
    r.LettreType = NumeroDepuisIdentLu(LettresSanction_, LireU32(d));
    r.SMSType = NumeroDepuisIdentLu(SMSTypesSanction_, LireU32(d + 4));
    r.CourrierEnvoye = d[8];
    r.SMSEnvoye = d[9];
}

// The comment has its length at byte 52 and at most 51 characters from byte 53, which ends at 104,
// just where the tail begins. Taking the smaller of the length byte and 51 keeps a larger length
// from running into the tail.
bool Decoder120(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Sanction*>(m);
    DecoderDebutSanction(d, r);
    ConvertirDuree(LireU32(d + 48), r);
    r.Commentaire.Affecter(std::string_view(reinterpret_cast<const char*>(d + 53), std::min<size_t>(d[52], 51)));
    DecoderFin(d + 104, r);
    return true;
}

// Same as the 120-byte layout except for the comment, now a length byte and 255 characters: 52 +
// 256 = 308, the start of the tail. The duration is still a reference to the old table.
bool Decoder320(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Sanction*>(m);
    DecoderDebutSanction(d, r);
    ConvertirDuree(LireU32(d + 48), r);
    r.Commentaire.Lire(d + 52);
    DecoderFin(d + 308, r);
    return true;
}

// The duration is now in the record itself, so Durees_ is not consulted. The comment takes 48 to
// 303, the float 304 to 307, the kind and the half-day one byte each, and two padding bytes bring
// the tail to 312.
bool Decoder328(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Sanction*>(m);
    DecoderDebutSanction(d, r);
    r.Commentaire.Lire(d + 48);
    float duree;
    const uint32_t bits = LireU32(d + 304);
    // The four bytes are read as an integer, then copied bit for bit into the float; a plain
    // conversion would turn the bit pattern into a huge number. CoderSanction does the reverse.
    std::memcpy(&duree, &bits, 4);
    r.Duree = duree;
    r.GenreDuree = d[308];
    r.DemiJourneeDebut = d[309];
    DecoderFin(d + 312, r);
    return true;
}

// Mirror of Decoder328, the one layout that is written. A field added here needs the same offset
// in that decoder, and a changed size needs a new entry in Dispositions so that existing files
// still read.
void CoderSanction(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Sanction*>(m);
    // Clears the padding and the first four bytes, which nothing below fills, so that no leftover
    // memory reaches the disk.
    std::memset(d, 0, kTailleSanction);
    EcrireU32(r.Ident, d + 4);
    EcrireDouble(r.Date, d + 8);
    EcrireU32(IdentPourDisque(ObjetsSanction_, r.ObjetDossier), d + 16);
    EcrireU32(IdentPourDisque(Natures_Sanction_, r.Nature), d + 20);
    EcrireU32(IdentPourDisque(ElevesSanction_, r.Eleve), d + 24);
    EcrireU32(IdentPourDisque(AgentsSanction_, r.Demandeur), d + 28);
    EcrireDouble(r.Debut, d + 32);
    EcrireDouble(r.Fin, d + 40);
    r.Commentaire.Ecrire(d + 48);
    uint32_t bits;
    std::memcpy(&bits, &r.Duree, 4);
    EcrireU32(bits, d + 304);
    d[308] = r.GenreDuree;
    d[309] = r.DemiJourneeDebut;
    EcrireU32(IdentPourDisque(LettresSanction_, r.LettreType), d + 312);
    EcrireU32(IdentPourDisque(SMSTypesSanction_, r.SMSType), d + 316);
    d[320] = r.CourrierEnvoye;
    d[321] = r.SMSEnvoye;
}

// The key parts are addresses inside the current record. That is why a search is done by setting
// Eleve and Date, or Eleve and Nature, in C_Sanction() before calling StockageChercherCle. With
// the pupil as first part, the sanctions of one pupil follow one another.
void DefinirIndexSanction(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Sanction>(t);
    StockageDefinirIndex(t, kIndexEleveDateSanction, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDateSanction, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDateSanction, 2, &b.Date, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveNature, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveNature, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNature, 2, &b.Nature, 4, ComparerCardinal);
}

// A record the store refuses (an ident read twice) is left out and the load goes on.
void InsererLuSanction(void* memoire, uint32_t) {
    std::memcpy(UniteSanction->Tampon(), memoire, sizeof(Sanction));
    StockageAjouterRecord(T_Sanction());
}

// The records listed first, so that the action may change or delete them; cursor kept.
bool VisiterSanction(const std::vector<uint32_t>& liste, RappelSanction rappel, void* donnees) {
    // True means that the action itself answered true and stopped the walk; reaching the end gives
    // false. A listed record that has been deleted meanwhile is passed over, since going to it
    // fails.
    if (!T_Sanction()) return false;
    TPositionSauvee position(T_Sanction());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_Sanction(), n) && rappel(donnees)) return true;
    return false;
}

// The filter reads the current record and receives its value as an argument, because a plain
// function pointer cannot carry a captured one. A null filter keeps the whole table.
std::vector<uint32_t> TousSanction(bool (*garder)(uint32_t), uint32_t valeur) {
    std::vector<uint32_t> v;
    ParcourirNumeros(T_Sanction(), [&] {
        if (!garder || garder(valeur)) v.push_back(NumeroSanction());
        return false;
    });
    return v;
}

// Writes the key (pupil, date 0) and walks the index until the pupil changes, so the list comes in
// date order. With pupil 12 having dates 45000 and 45010, the search lands on 45000, goes on to
// 45010 and stops at pupil 13. Number 0 gives an empty list: it is what depersonalised sanctions
// hold, not a pupil.
std::vector<uint32_t> DeLEleveSanction(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_Sanction() || eleve == 0) return v;
    TPositionSauvee position(T_Sanction());
    C_Sanction().Eleve = eleve;
    C_Sanction().Date = 0.0;
    StockageChercherCle(T_Sanction(), kIndexEleveDateSanction);
    for (bool ok = StockageStatut > 0; ok && C_Sanction().Eleve == eleve; ok = StockageAllerAuSuivant(T_Sanction(), kIndexEleveDateSanction))
        v.push_back(NumeroSanction());
    return v;
}

// Today's date and time, as the period selections read it (tests replace it).
double MaintenantSanction_() { return AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant(); }

// A reference that must exist: 0 or a record of its table.
bool AcceptableSanction(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// Writes just the bytes of one field of the current record, so taille must be the size of that
// field in Sanction. The callers take the offset with offsetof to stay in step with the structure.
bool ModifierChamp(uint32_t commande, size_t decalage, const void* valeur, uint32_t taille) {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    return UniteSanction->ModifierChamp(commande, uint32_t(decalage), valeur, taille);
}

// The set operation's common steps: command, cursor, bracket, the wait counter over the records.
void OperationEnsemble(uint32_t commande, LongSet& ensemble, const std::function<bool(uint32_t)>& traiter) {
    // The locals are destroyed in reverse order: the bracket closes first, then the cursor returns
    // to its place, then the command ends. An empty set opens none of them.
    if (!T_Sanction() || ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(T_Sanction());
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, traiter);
}

std::string TexteDate(double date) { return date <= 0.0 ? std::string(10, ' ') : DateEnTexteCourt(date); }

// Goes to the record, builds the text, comes back; a missing record gives the empty text.
void SurSanction(uint32_t numero, std::string& texte, void (*construire)(std::string&)) {
    // Clearing first matters: several builders leave the text alone when they have nothing to say,
    // and that must come out as the empty text and not as the caller's previous one.
    texte.clear();
    if (!T_Sanction() || numero == 0) return;
    TPositionSauvee position(T_Sanction());
    if (StockageAllerAuRecord(T_Sanction(), numero)) construire(texte);
}

// The equality is exact because 0.5 has an exact binary form in a float.
bool DemiJournee() { return C_Sanction().Duree == 0.5f; }

std::string LibelleDebutSanction(int32_t place) {
    std::string t;
    RecupererLibelleHeureDebut(place, t);
    return t;
}

// Both dates are needed. Different dates give a range whatever the duration; the half-day is
// looked at when start and end are the same day. So a duration of 0.5 with equal dates and
// DemiJourneeDebut at 1 gives the afternoon text, while a value other than 0 or 1 leaves the text
// as it was.
void TextePeriode(std::string& t) {
    const Sanction& s = C_Sanction();
    if (!(s.Debut > 0.0 && s.Fin > 0.0)) return;
    if (s.Debut != s.Fin) {
        t = "du " + DateEnTexteCourt(s.Debut) + " au " + DateEnTexteCourt(s.Fin) + " inclus";
    } else if (!DemiJournee()) {
        t = "le " + DateEnTexteCourt(s.Debut);
    } else if (s.DemiJourneeDebut == 0) {
        t = TraduireCle("TvlSanctionLeMatinDu") + DateEnTexteCourt(s.Debut);
    } else if (s.DemiJourneeDebut == 1) {
        t = TraduireCle("TvlSanctionLApresMidiDu") + DateEnTexteCourt(s.Debut);
    }
}

// A half-day also gets the hour it starts at: the label of place 0 for the morning, that of the
// first afternoon place otherwise. An unset date gives ten spaces, as in TexteDate.
void TexteDebut(std::string& t) {
    const Sanction& s = C_Sanction();
    if (s.Debut <= 0.0) {
        t = std::string(10, ' ');
        return;
    }
    t = DateEnTexteCourt(s.Debut);
    if (DemiJournee()) t += "-" + LibelleDebutSanction(s.DemiJourneeDebut != 0 ? PremierePlaceApresMidiGrille() : 0);
}

// A morning ends when the afternoon begins, an afternoon at the end of the last place. On a grid
// of 20 places a day with the afternoon from place 10, a morning takes the start label of place 10
// and an afternoon the end label of place 19.
void TexteFin(std::string& t) {
    const Sanction& s = C_Sanction();
    if (s.Fin <= 0.0) {
        t = std::string(10, ' ');
        return;
    }
    t = DateEnTexteCourt(s.Fin);
    if (!DemiJournee()) return;
    std::string heure;
    if (s.DemiJourneeDebut != 0) RecupererLibelleHeureFin(PlacesParJourGrille() - 1, heure);
    else heure = LibelleDebutSanction(PremierePlaceApresMidiGrille());
    t += "-" + heure;
}

void TexteCommentaire(std::string& t) { SanctionLireCommentaire(true, t); }

// A criteria set of record numbers, 0 first when asked.
void RemplirSanction(LongSet& ensemble, bool avecZero, const std::vector<uint32_t>& numeros) {
    // Having 0 in the set lets a sanction whose reference is empty pass ContientSanction. The
    // criteria functions free the former set before they come here.
    LongSetInitialiser(ensemble);
    if (avecZero) LongSetAjouter(0, ensemble);
    for (uint32_t n : numeros) LongSetAjouter(n, ensemble);
}

std::vector<uint32_t> AgentsAutorises() {
    std::vector<uint32_t> v;
    TUniteTable* agents = UniteParTag(".AGE");
    if (!agents || !agents->Table()) return v;
    AgentsParcourirAutorisesSanction(
        [&](void*) {
            v.push_back(StockageNumeroRecordCourant(agents->Table()));
            return false;
        },
        nullptr);
    return v;
}

// A set without values is answered before the search. The position found is required by
// LongSetChercher and not used.
bool ContientSanction(const LongSet& ensemble, uint32_t valeur) {
    uint32_t position = 0;
    return ensemble.Valeurs && LongSetChercher(valeur, ensemble, position);
}

// Both bounds are included. The table must exist, since the position is saved before anything is
// tested; the two callers check it. DeLEleveSanction restores its own cursor, and the position
// here covers the visits of the loop.
uint32_t CompterEleveSanction(uint32_t eleve, double de, double a) {
    uint32_t n = 0;
    TPositionSauvee position(T_Sanction());
    for (uint32_t s : DeLEleveSanction(eleve))
        if (StockageAllerAuRecord(T_Sanction(), s) && C_Sanction().Date >= de && C_Sanction().Date <= a) ++n;
    return n;
}

// The numbers are collected before the first deletion, because deleting changes the very index
// that the list is read from. No position is saved here.
void SupprimerDeSanction(uint32_t eleve) {
    for (uint32_t s : DeLEleveSanction(eleve))
        if (T_Sanction() && StockageAllerAuRecord(T_Sanction(), s)) SanctionSupprimer();
}

} // namespace

DescriptionTable DescriptionSanctions() {
    DescriptionTable d;
    DecrireEnregistrement<Sanction>(d);
    // field by field: a station writing from a copy another station's change passed leaves that change
    DeclarerChampsTable(".SAN", ChampsDe<Sanction>(&Sanction::Date, &Sanction::ObjetDossier, &Sanction::Nature, &Sanction::Eleve,
                                                   &Sanction::Demandeur, &Sanction::Debut, &Sanction::Fin, &Sanction::Commentaire,
                                                   &Sanction::Duree, &Sanction::GenreDuree, &Sanction::DemiJourneeDebut,
                                                   &Sanction::LettreType, &Sanction::SMSType, &Sanction::CourrierEnvoye,
                                                   &Sanction::SMSEnvoye));
    DeclarerDesignationTable(".SAN", [](const void* m) {
        return Designation("TvlDesignationSanction", DesignerEleve(static_cast<const Sanction*>(m)->Eleve));
    });
    d.Tag = ".SAN";
    d.NumeroTable = kNumeroTableSanction;
    d.EmplacementCompteur = kEmplacementCompteurSanction;
    d.OctetCommande = 0x8E;
    d.TailleDisque = kTailleSanction;
    d.Dispositions = {{{0, 0, 0, 0}, 120, Decoder120}, {{7, 0, 1, 0}, 320, Decoder320}, {{9, 0, 0, 0}, kTailleSanction, Decoder328}};
    d.Coder = CoderSanction;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexSanction;
    d.IndexCleFichier = kIndexCleSanction;
    d.FusionEnTransfert = false;
    d.InsererLu = InsererLuSanction;
    return d;
}

// The structure is cleared here, and copied in InsererLuSanction, as raw bytes. A member with its
// own constructor or memory, such as a std::string, would break both.
void SanctionVider(Sanction& r) { std::memset(&r, 0, sizeof r); }

TVL_DEFINIR_UNITE(Sanction, Sanctions, SanctionCourante, *UniteSanction)

uint32_t SanctionsNombre() { return T_Sanction() ? UniteSanction->Compter() : 0; }
uint32_t SanctionsTailleDisque() { return SanctionsNombre() * kTailleSanction; }

uint32_t SanctionDonnerIdent(uint32_t numero) {
    if (!T_Sanction() || numero == 0) return 0;
    TPositionSauvee position(T_Sanction());
    return StockageAllerAuRecord(T_Sanction(), numero) ? C_Sanction().Ident : 0;
}

// Starts from 2 to the power 63 and 0, so an empty table comes back with the first date greater
// than the last, which a caller can test.
void SanctionsBornesDates(double& premiere, double& derniere) {
    premiere = 9223372036854775808.0;
    derniere = 0.0;
    ParcourirNumeros(T_Sanction(), [&] {
        premiere = std::min(premiere, C_Sanction().Date);
        derniere = std::max(derniere, C_Sanction().Date);
        return false;
    });
}

// Kinds 0, 1 and 2 are days, weeks and months, a month counting as 30 days: 2 weeks give 14, 1
// month gives 30. An unknown kind gives 0.
float SanctionDureeEnJours() {
    if (!T_Sanction() || NumeroSanction() == 0) return 0.0f;
    switch (C_Sanction().GenreDuree) {
    case 0: return C_Sanction().Duree;
    case 1: return C_Sanction().Duree * 7.0f;
    case 2: return C_Sanction().Duree * 30.0f;
    default: return 0.0f;
    }
}

// Fills the map that ConvertirDuree reads. A record holds its ident at 0, the count at 4 and the
// kind in byte 8. A count of zero or less leaves the map empty, and old references then become 0
// days.
void DureesSanctionLire(FluxBase& flux, int32_t nombre) {
    auto& durees = Durees_[NumeroBaseCourante];
    durees.clear();
    if (nombre <= 0) return;
    // Every record read before any is kept: cut short, the load fails with nothing changed.
    std::vector<uint8_t> lus(size_t(nombre) * kTailleDureeSanction);
    // The literals are cut after \xE9 because the "e" that follows is a hexadecimal digit and
    // would be taken into the escape.
    if (!flux.Lire(lus.data(), uint32_t(lus.size())))
        throw EChargementBase("Table des dur\xE9" "es de sanctions : fichier tronqu\xE9");
    // Tested after the read on purpose: the bytes have to be consumed even when the durations are
    // not wanted, so that the stream stands on what follows.
    if (ModeTransfert || FichierBaseDonnees.EstTableNonSelectionnee(kNumeroTableDurees)) return;
    std::map<uint32_t, std::pair<uint32_t, uint8_t>> lues;
    for (int32_t i = 0; i < nombre; ++i) {
        const uint8_t* d = lus.data() + size_t(i) * kTailleDureeSanction;
        // emplace refuses an ident already present, which ends the load. The map being built is a
        // local one, so a set stopped halfway is not kept.
        if (!lues.emplace(LireU32(d), std::make_pair(LireU32(d + 4), d[8])).second)
            throw EChargementBase("Table des dur\xE9" "es de sanctions : identifiant en double");
    }
    durees = std::move(lues);
}

uint32_t DureesSanctionNombre() { return uint32_t(Durees_[NumeroBaseCourante].size()); }

bool SanctionCreer(const Sanction& modele) {
    if (!T_Sanction()) return false;
    Sanction r = modele;
    TCommandeEnCours cmd(CM_CREER_SANCTION);
    TCrochetTable crochet;
    // The letter and SMS template of the nature replace those of the model. If the nature's record
    // is not found, the model keeps its own.
    if (r.Nature != 0) {
        TTableStockage* natures = UniteNaturesSanction().Table();
        TPositionSauvee position(natures);
        if (natures && StockageAllerAuRecord(natures, r.Nature)) {
            r.LettreType = NatureSanctionCourante().LettreType;
            r.SMSType = NatureSanctionCourante().SMSType;
        }
    }
    // What follows relies on the new record being current: the adjustment works on it, and
    // SanctionCreerDansDossier takes its number just after.
    if (!UniteSanction->Creer(&r, CM_CREER_SANCTION)) return false;
    // a new sanction gave the pupil no leaving date: one he has (he left) is no business of its own
    SanctionAjusterExclusionDefinitive(false);
    return true;
}

bool SanctionModifierDate(double date) { return ModifierChamp(CM_MODIFIER_DATE_SANCTION, offsetof(Sanction, Date), &date, 8); }

bool SanctionModifierDemandeur(uint32_t agent) {
    if (!AcceptableSanction(AgentsSanction_, agent)) return false;
    return ModifierChamp(CM_MODIFIER_AGENT_SANCTION, offsetof(Sanction, Demandeur), &agent, 4);
}

bool SanctionModifierDebut(double date) {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    TCommandeEnCours cmd(CM_MODIFIER_DATE_DEBUT_SANCTION);
    TCrochetTable crochet;
    // the copy is the record the base holds now: taken before the bracket brought the other
    // stations' changes in, its other fields would go back over theirs, and its end be one they moved
    if (!RetrouverPourEcrire(*UniteSanction, NumeroSanction(), C_Sanction().Ident)) return false;
    // Keeps the end from falling before the start. With an end on day 12, moving the start to 15
    // brings the end to 15, while moving it to 5 leaves the end at 12. A start of 0 erases the
    // end, and an empty end takes the start.
    Sanction r = C_Sanction();
    r.Debut = date;
    if (date == 0.0) r.Fin = 0.0;
    else if (r.Fin == 0.0 || r.Fin < date) r.Fin = date;
    if (!UniteSanction->Modifier(&r, CM_MODIFIER_DATE_DEBUT_SANCTION)) return false;
    // Done inside the same bracket, once the new start is stored, because the adjustment reads it
    // from the current record.
    SanctionAjusterExclusionDefinitive();
    return true;
}

bool SanctionModifierFin(double date) { return ModifierChamp(CM_MODIFIER_DATE_FIN_SANCTION, offsetof(Sanction, Fin), &date, 8); }

bool SanctionModifierCommentaire(const std::string& texte) {
    // The structure starts zeroed since it is written whole, length byte and 255 characters: the
    // bytes after a short text are then zeros. Anything past 255 characters is cut.
    ShortString<255> c{};
    c.Affecter(texte.substr(0, 255));
    return ModifierChamp(CM_MODIFIER_COMMENTAIRE_SANCTION, offsetof(Sanction, Commentaire), &c, sizeof c);
}

bool SanctionModifierEtatCourrierEnvoye(uint8_t valeur) {
    return ModifierChamp(CM_MODIFIER_ETAT_COURRIER_ENVOYE_SANCTION, offsetof(Sanction, CourrierEnvoye), &valeur, 1);
}

bool SanctionModifierEtatSMSEnvoye(uint8_t valeur) {
    return ModifierChamp(CM_MODIFIER_ETAT_SMS_ENVOYE_SANCTION, offsetof(Sanction, SMSEnvoye), &valeur, 1);
}

bool SanctionModifierLettreType(uint32_t lettre) {
    return ModifierChamp(CM_MODIFIER_LETTRE_TYPE_SANCTION, offsetof(Sanction, LettreType), &lettre, 4);
}

bool SanctionModifierSMSType(uint32_t smsType) {
    return ModifierChamp(CM_MODIFIER_SMS_TYPE_SANCTION, offsetof(Sanction, SMSType), &smsType, 4);
}

bool SanctionModifierObjetDossier(uint32_t objet) {
    if (!T_Sanction() || NumeroSanction() == 0 || !AcceptableSanction(ObjetsSanction_, objet)) return false;
    // Read before the change, which replaces it in the current record; it is needed afterwards to
    // find the files to move.
    const uint32_t ancien = C_Sanction().ObjetDossier;
    if (!ModifierChamp(CM_MODIFIER_OBJET_DOSSIER_SANCTION, offsetof(Sanction, ObjetDossier), &objet, 4)) return false;
    // The files opened for the old object follow the sanction to the new one.
    TPositionSauvee position(T_Sanction());
    DossiersRemplacerObjetSanction(ancien, objet);
    return true;
}

bool SanctionCreerDansDossier(const Sanction& r, uint32_t objet) {
    if (!SanctionCreer(r)) return false;
    // The number is kept because creating the file may move the cursor. The inner block ends
    // before the record is looked up again, so that restoring the position does not undo that
    // move.
    const uint32_t sanction = NumeroSanction();
    {
        TPositionSauvee position(T_Sanction());
        if (DossierCreerPourSanction(objet)) return true;
    }
    // No sanction outside a file: one whose file was refused is taken back.
    if (StockageAllerAuRecord(T_Sanction(), sanction)) SanctionDetruire();
    return false;
}

// The record stays, with its date, nature and duration, but its pupil becomes 0. It then no longer
// comes up among a pupil's sanctions, and SanctionEstAncienne does not pick it again.
bool SanctionDepersonnaliser() {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    TCommandeEnCours cmd(CM_DEPERSONNALISER_SANCTION);
    TPositionSauvee position(T_Sanction());
    TCrochetTable crochet;
    const uint32_t numero = StockageNumeroRecordCourant(T_Sanction());
    if (!StockageAllerAuRecord(T_Sanction(), numero)) return false;
    // The pupil's file elements go first, while the sanction still names him.
    ElementsDossierSupprimerDe(kElementSanction, numero);
    StockageAllerAuRecord(T_Sanction(), numero);
    // Announced while the record still holds the pupil, so before the field is set to 0. The
    // cursor is put back on the record after each call that may have moved it, since the final
    // write goes to the current one.
    UniteSanction->AnnoncerArchivage(numero);
    StockageAllerAuRecord(T_Sanction(), numero);
    uint32_t zero = 0;
    return UniteSanction->ModifierChamp(CM_DEPERSONNALISER_SANCTION, offsetof(Sanction, Eleve), &zero, 4);
}

void SanctionSupprimer() {
    if (!T_Sanction() || NumeroSanction() == 0) return;
    UniteSanction->Supprimer(CM_SUPPRIMER_SANCTION);
}

// Differs from SanctionSupprimer by the command it passes; it serves to take back a sanction that
// has just been created.
void SanctionDetruire() {
    if (!T_Sanction() || NumeroSanction() == 0) return;
    UniteSanction->Supprimer(CM_DETRUIRE_SANCTION);
}

bool SanctionsSupprimerParNumero(uint32_t numero) {
    if (!T_Sanction() || numero == 0) return false;
    TPositionSauvee position(T_Sanction());
    if (!StockageAllerAuRecord(T_Sanction(), numero)) return false;
    SanctionSupprimer();
    return true;
}

void SanctionsSupprimerToutes() {
    if (!T_Sanction()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_TOUS_SANCTION);
    TCrochetTable crochet;
    VisiterSanction(TousSanction(nullptr, 0),
            [](void*) {
                SanctionSupprimer();
                return false;
            },
            nullptr);
}

void EleveSupprimerSanctions() { SupprimerDeSanction(EleveCourantSanction_()); }

// Acts on definitive exclusions alone. With a start inside the school year or later, the end
// becomes the last of the 364 days counted from the first day (45000 gives 45363) and the pupil
// leaves on the start date. A start of 0 erases the end, and the leaving date too if
// reprendreSortie is true. A start before the year changes nothing.
void SanctionAjusterExclusionDefinitive(bool reprendreSortie) {
    if (!T_Sanction() || NumeroSanction() == 0) return;
    if (NatureSanctionDonnerGenre(C_Sanction().Nature) != kSanctionExclusionDefinitive) return;
    // The start and the pupil are copied before the first write, because the calls below may
    // change the current record.
    const double premier = LireCalendrier().PremierJour;
    const double debut = C_Sanction().Debut;
    const uint32_t eleve = C_Sanction().Eleve;
    if (debut == 0.0) {
        SanctionModifierFin(0.0);
        if (eleve && reprendreSortie) ModifierDateSortieEleveParHandle(eleve, true, true, 0.0);
    } else if (debut >= premier) {
        SanctionModifierFin(premier + 363);
        if (eleve) ModifierDateSortieEleveParHandle(eleve, true, true, debut);
    }
}

bool SanctionModifierDuree(uint8_t genre, double duree) {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    return OrdreReussi(new TOrdreModifierDureeSanction(NumeroSanction(), genre, duree));
}

bool SanctionModifierDemiJourneeDebut(uint8_t demiJournee) {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    return OrdreReussi(new TOrdreModifierDemiJourneeDebutSanction(NumeroSanction(), demiJournee));
}

// The callback goes to the record first, as the single-record modifiers work on the cursor. The
// same holds for the other operations on a set.
void SanctionsModifierEtatCourrierEnvoyeDuTableau(LongSet& sanctions, uint8_t valeur) {
    OperationEnsemble(CM_MODIFIER_ETAT_COURRIER_ENVOYE_TABLEAU_SANCTIONS, sanctions, [valeur](uint32_t n) {
        return StockageAllerAuRecord(T_Sanction(), n) && SanctionModifierEtatCourrierEnvoye(valeur);
    });
}

void SanctionsModifierEtatSMSEnvoyeDuTableau(LongSet& sanctions, uint8_t valeur) {
    OperationEnsemble(CM_MODIFIER_ETAT_SMS_ENVOYE_TABLEAU_SANCTIONS, sanctions, [valeur](uint32_t n) {
        return StockageAllerAuRecord(T_Sanction(), n) && SanctionModifierEtatSMSEnvoye(valeur);
    });
}

void SanctionsModifierLettreTypeDuTableau(LongSet& sanctions, uint32_t lettre) {
    // Checked once, before the walk: an unknown template leaves the whole set untouched. Number 0
    // is accepted and removes the letter.
    if (!AcceptableSanction(LettresSanction_, lettre)) return;
    OperationEnsemble(CM_MODIFIER_LETTRE_TYPE_SANCTIONS_DU_TABLEAU, sanctions,
                      [lettre](uint32_t n) { return StockageAllerAuRecord(T_Sanction(), n) && SanctionModifierLettreType(lettre); });
}

void SanctionsModifierSMSTypeDuTableau(LongSet& sanctions, uint32_t smsType) {
    if (!AcceptableSanction(SMSTypesSanction_, smsType)) return;
    OperationEnsemble(CM_MODIFIER_SMS_TYPE_SANCTIONS_DU_TABLEAU, sanctions,
                      [smsType](uint32_t n) { return StockageAllerAuRecord(T_Sanction(), n) && SanctionModifierSMSType(smsType); });
}

void SanctionsDepersonnaliserDuTableau(LongSet& sanctions) {
    // Here the callback answers true for a record that could not be treated, whereas those that
    // change a field answer true for one that was.
    OperationEnsemble(CM_DEPERSONNALISER_SANCTIONS_DU_TABLEAU, sanctions,
                      [](uint32_t n) { return !(StockageAllerAuRecord(T_Sanction(), n) && SanctionDepersonnaliser()); });
}

void SanctionsSupprimerDuTableau(LongSet& sanctions) {
    OperationEnsemble(CM_SUPPRIMER_SANCTIONS_DU_TABLEAU, sanctions, [](uint32_t n) { return !SanctionsSupprimerParNumero(n); });
}

// The set is numbered from 1. The numbers found are added to what sans already holds, and the
// cursor stays on the last record reached.
void SanctionsCollecterSansLettreType(const LongSet& sanctions, LongSet& sans) {
    for (uint32_t i = 1; T_Sanction() && i <= sanctions.Nombre; ++i)
        if (StockageAllerAuRecord(T_Sanction(), sanctions[i]) && C_Sanction().LettreType == 0) LongSetAjouter(sanctions[i], sans);
}

void SanctionsCollecterSansSMSType(const LongSet& sanctions, LongSet& sans) {
    for (uint32_t i = 1; T_Sanction() && i <= sanctions.Nombre; ++i)
        if (StockageAllerAuRecord(T_Sanction(), sanctions[i]) && C_Sanction().SMSType == 0) LongSetAjouter(sanctions[i], sans);
}

// The current time carries a fraction of a day: a sanction dated 45000 is not old at 45364.0 but
// is at 45364.5. Undated sanctions and those without a pupil are left out.
bool SanctionEstAncienne() {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    const double maintenant = MaintenantSanction_();
    return C_Sanction().Eleve != 0 && C_Sanction().Date > 0.0 && maintenant > C_Sanction().Date + 364;
}

void SanctionsDepersonnaliserAnciennes() {
    if (!T_Sanction()) return;
    LongSet anciennes;
    LongSetInitialiser(anciennes);
    ParcourirNumeros(T_Sanction(), [&] {
        if (SanctionEstAncienne()) LongSetAjouter(NumeroSanction(), anciennes);
        return false;
    });
    // Taken before the operation, which receives the set as modifiable; the message gives the
    // number of sanctions found. With none, no question is asked.
    const uint32_t nombre = anciennes.Nombre;
    if (nombre > 0 && ControlesDonnees.DemanderConfirmation(TraduireCle("TvlSanctionConfimerDepersonnalisationDesSanctions"))) {
        SanctionsDepersonnaliserDuTableau(anciennes);
        ControlesDonnees.AfficherMessage(std::to_string(nombre) + " " + TraduireCle("TvlSanctionNombreSanctionsDepersonnalisees"), "");
    }
    LongSetLiberer(anciennes);
}

void SanctionsTraiterApresChargement(bool recuperation) {
    if (!T_Sanction()) return;
    if (!recuperation) SanctionsDepersonnaliserAnciennes();
    if (EstVersionFichierAnterieure(9, 0, 0, 9))
        VisiterSanction(TousSanction(nullptr, 0),
                [](void*) {
                    if (C_Sanction().Fin != std::trunc(C_Sanction().Fin)) SanctionModifierFin(std::trunc(C_Sanction().Fin));
                    return false;
                },
                nullptr);
}

bool SanctionsParcourir(RappelSanction rappel, void* donnees) { return VisiterSanction(TousSanction(nullptr, 0), rappel, donnees); }
bool EleveParcourirSanctions(RappelSanction rappel, void* donnees) { return VisiterSanction(DeLEleveSanction(EleveCourantSanction_()), rappel, donnees); }

// No index leads with the file object, the nature or the requester, so these three walks read the
// whole table and filter it. Without a current record in the neighbouring table there is nothing
// to visit.
bool ObjetDossierParcourirSanctions(RappelSanction rappel, void* donnees) {
    const uint32_t objet = ObjetsSanction_.NumeroCourant ? ObjetsSanction_.NumeroCourant() : 0;
    if (objet == 0) return false;
    return VisiterSanction(TousSanction([](uint32_t o) { return C_Sanction().ObjetDossier == o; }, objet), rappel, donnees);
}

bool NatureParcourirSanctions(RappelSanction rappel, void* donnees) {
    const uint32_t nature = NumeroCourant(UniteNaturesSanction());
    if (nature == 0) return false;
    return VisiterSanction(TousSanction([](uint32_t n) { return C_Sanction().Nature == n; }, nature), rappel, donnees);
}

bool AgentParcourirSanctions(RappelSanction rappel, void* donnees) {
    const uint32_t agent = AgentsSanction_.NumeroCourant ? AgentsSanction_.NumeroCourant() : 0;
    if (agent == 0) return false;
    return VisiterSanction(TousSanction([](uint32_t a) { return C_Sanction().Demandeur == a; }, agent), rappel, donnees);
}

uint32_t EleveNombreSanctions() { return uint32_t(DeLEleveSanction(EleveCourantSanction_()).size()); }
uint32_t EleveCompterSanctions(double de, double a) { return T_Sanction() ? CompterEleveSanction(EleveCourantSanction_(), de, a) : 0; }

// The walk through the class makes each pupil current in turn, and EleveCompterSanctions reads
// that cursor. The callback answers false to go on to the next pupil.
uint32_t ClasseCompterSanctions(double de, double a) {
    if (!T_Sanction() || !TE_Sanction()) return 0;
    struct Somme {
        double De, A;
        uint32_t N = 0;
    } somme{de, a};
    ClasseParcourirEleves(
        [](void* p) {
            auto& s = *static_cast<Somme*>(p);
            s.N += EleveCompterSanctions(s.De, s.A);
            return false;
        },
        &somme, false, de, a);
    return somme.N;
}

namespace {
// The shortest decimal that reads back as the stored float: "1,2" typed stays "1,2", where the
// float widened to a double would show all its binary digits.
std::string TexteDureeSanction(float duree) {
    char tampon[32];
    // Fails if the number needs more than 32 characters, as a float near 1e38 does in fixed
    // notation; the text is then empty.
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, duree, std::chars_format::fixed);
    std::string t(tampon, res.ec == std::errc() ? res.ptr : tampon);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}
} // namespace

// The plural starts at 2, as in French: 1.5 days gives "1,5 " with the singular word, 2 the
// plural. Half a day has its own wording. Without a current sanction, or with an unknown kind, the
// text is left unchanged.
void SanctionLireTexteDuree(std::string& texte) {
    if (!T_Sanction() || NumeroSanction() == 0) return;
    const float duree = C_Sanction().Duree;
    const std::string nombre = TexteDureeSanction(duree) + " ";
    switch (C_Sanction().GenreDuree) {
    case 0:
        if (duree == 0.5f) texte = "1/2 " + TraduireCle("TvlDureeSanctionJournee");
        else texte = nombre + TraduireCle(duree >= 2.0f ? "TvlDureeSanctionJours" : "TvlDureeSanctionJour");
        break;
    case 1: texte = nombre + TraduireCle(duree >= 2.0f ? "TvlDureeSanctionSemaines" : "TvlDureeSanctionSemaine"); break;
    case 2: texte = nombre + TraduireCle("TvlDureeSanctionMois"); break;
    default: break;
    }
}

void SanctionLireCommentaire(bool surUneLigne, std::string& texte) {
    texte = T_Sanction() && NumeroSanction() ? C_Sanction().Commentaire.Texte() : std::string();
    if (!surUneLigne) return;
    // Each line break becomes one space, so two in a row give two spaces. The loop ends because a
    // replacement cannot form a new break.
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
}

void TexteGenreDureeSanction(uint8_t genre, std::string& texte) {
    static constexpr const char* kCles[] = {"TvlSanctionJour", "TvlSanctionSemaine", "TvlSanctionMois"};
    texte = genre < 3 ? TraduireCle(kCles[genre]) : std::string();
}

void SanctionTexteDate(uint32_t numero, std::string& texte) {
    SurSanction(numero, texte, [](std::string& t) { t = TexteDate(C_Sanction().Date); });
}
void SanctionTextePeriode(uint32_t numero, std::string& texte) { SurSanction(numero, texte, TextePeriode); }
void SanctionTexteDebut(uint32_t numero, std::string& texte) { SurSanction(numero, texte, TexteDebut); }
void SanctionTexteFin(uint32_t numero, std::string& texte) { SurSanction(numero, texte, TexteFin); }
void SanctionTexteDuree(uint32_t numero, std::string& texte) { SurSanction(numero, texte, SanctionLireTexteDuree); }
void SanctionTexteCommentaire(uint32_t numero, std::string& texte) { SurSanction(numero, texte, TexteCommentaire); }

namespace {
// The requester made current in the staff table (its cursor kept) for `lire`.
void SurDemandeur(std::string& t, void (*lire)(std::string&)) {
    TTableStockage* agents = UniteAgents().Table();
    if (!agents || C_Sanction().Demandeur == 0) return;
    TPositionSauvee position(agents);
    if (StockageAllerAuRecord(agents, C_Sanction().Demandeur)) lire(t);
}
} // namespace

void SanctionTexteCiviliteDemandeur(uint32_t numero, std::string& texte) {
    SurSanction(numero, texte, [](std::string& t) { SurDemandeur(t, LireCiviliteAgentCourant); });
}
void SanctionTexteNomDemandeur(uint32_t numero, std::string& texte) {
    SurSanction(numero, texte, [](std::string& t) { SurDemandeur(t, LireNomAgentCourant); });
}
void SanctionTexteFonctionDemandeur(uint32_t numero, std::string& texte) {
    SurSanction(numero, texte, [](std::string& t) { SurDemandeur(t, LireFonctionAgentCourant); });
}
void SanctionTexteObjet(uint32_t numero, std::string& texte) {
    SurSanction(numero, texte, [](std::string& t) {
        TTableStockage* objets = UniteObjetsDossier().Table();
        if (!objets || C_Sanction().ObjetDossier == 0) return;
        TPositionSauvee position(objets);
        if (StockageAllerAuRecord(objets, C_Sanction().ObjetDossier)) t = ObjetDossierLireLibelle();
    });
}

// One line per sanction found; a missing record is skipped. An unset date shows as ten spaces.
// \xE0 is a single-byte "à", and the space after it ends the escape.
void SanctionsTextePeriodes(const LongSet& sanctions, std::string& texte) {
    texte.clear();
    if (!T_Sanction()) return;
    TPositionSauvee position(T_Sanction());
    for (uint32_t i = 1; i <= sanctions.Nombre; ++i)
        if (StockageAllerAuRecord(T_Sanction(), sanctions[i])) texte += "De " + TexteDate(C_Sanction().Debut) + " \xE0 " + TexteDate(C_Sanction().Fin) + "\r\n";
}

// Writes the key (pupil, nature 0) and reads the pupil's sanctions until one fits. The cursor is
// not restored, so a caller that needs its place saves it, as EleveEstExcluEntrePlaces does.
// demiJournees is a mask: 1 morning, 2 afternoon, 3 the whole day.
bool EleveEstSanctionneALaDate(uint8_t genre, uint8_t demiJournees, double date) {
    const uint32_t eleve = EleveCourantSanction_();
    if (!T_Sanction() || eleve == 0) return false;
    C_Sanction().Eleve = eleve;
    C_Sanction().Nature = 0;
    StockageChercherCle(T_Sanction(), kIndexEleveNature);
    for (bool ok = StockageStatut > 0; ok && C_Sanction().Eleve == eleve; ok = StockageAllerAuSuivant(T_Sanction(), kIndexEleveNature)) {
        const Sanction& s = C_Sanction();
        if (NatureSanctionDonnerGenre(s.Nature) != genre) continue;
        bool trouve = false;
        switch (genre) {
        case kSanctionExclusionTemporaire:
            // Beyond half a day, the dates are enough. Otherwise the starting half-day becomes a
            // bit: DemiJourneeDebut at 1 gives 1 << 1 = 2, which fits a question about the
            // afternoon and not one about the morning. The limit of 8 keeps the shift within the
            // byte.
            trouve = s.Debut <= date && date <= s.Fin &&
                     (demiJournees == 3 || SanctionDureeEnJours() > 0.5f || (s.DemiJourneeDebut < 8 && demiJournees == uint8_t(1u << s.DemiJourneeDebut)));
            break;
        // A definitive exclusion runs from its start onwards; the stored end is not consulted.
        case kSanctionExclusionDefinitive: trouve = s.Debut > 0.0 && date >= s.Debut; break;
        case kSanctionPropre: trouve = s.Debut > 0.0 && date >= s.Debut && s.Fin > 0.0 && date <= s.Fin; break;
        default: break;
        }
        if (trouve) return true;
    }
    return false;
}

bool EleveEstExcluEntrePlaces(uint32_t placeA, uint32_t placeB) {
    if (!T_Sanction()) return false;
    TPositionSauvee position(T_Sanction());
    const int32_t parJour = PlacesParJourGrille();
    // The remainder gives the place within the day: with 20 places a day and the afternoon from
    // 10, place 33 is place 13, so the mask is 2. A grid with no places skips the division and
    // counts as morning.
    const uint8_t demi = parJour > 0 && int32_t(placeA % uint32_t(parJour)) >= PremierePlaceApresMidiGrille() ? 2 : 1;
    // Cut down to whole days, as the loop goes day by day with both ends included. The order of
    // the two places does not matter for these bounds.
    const double de = std::trunc(ConvertirPlaceEnDate(std::min(placeA, placeB)));
    const double a = std::trunc(ConvertirPlaceEnDate(std::max(placeA, placeB)));
    for (double jour = de; jour <= a; jour += 1)
        if (EleveEstSanctionneALaDate(kSanctionExclusionTemporaire, demi, jour) ||
            EleveEstSanctionneALaDate(kSanctionExclusionDefinitive, demi, jour))
            return true;
    return false;
}

// Resetting the structure after the frees leaves no set pointing at released values, so the
// criteria can be filled again or freed a second time.
void CriteresSanctionsLiberer(CriteresSanction& c) {
    LongSetLiberer(c.Agents);
    LongSetLiberer(c.Classes);
    LongSetLiberer(c.Natures);
    c = CriteresSanction{};
}

void CriteresSanctionsInitialiser(CriteresSanction& c) {
    CriteresSanctionsLiberer(c);
    const double d = std::trunc(OrigineGrille());
    const double aujourdhui = std::trunc(MaintenantSanction_());
    // Counts the full weeks since the first day of the grid: 17 days in gives 17 / 7 = 2, so the
    // period opens at d + 14. Outside the 364 days that follow the origin, the period is the one
    // that opens at d + 7.
    const int32_t n = aujourdhui >= d && aujourdhui <= d + 364 ? int32_t(aujourdhui - d) / 7 : 1;
    c.De = d + 7.0 * n;
    // Adds one working day less than a week has, since the first day counts: with 5, four are
    // added. The floor at 0 keeps a count of zero from wrapping into a huge unsigned number.
    c.A = AjouterJoursOuvres(uint32_t(std::max(NombreJoursOuvres() - 1, 0)), c.De);
    RemplirSanction(c.Agents, true, AgentsAutorises());
    std::vector<uint32_t> classes;
    if (TUniteTable* u = UniteParTag(".CLA"); u && u->Table())
        ClassesParcourirParNom(
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(*UniteParTag(".CLA")));
                return false;
            },
            &classes);
    RemplirSanction(c.Classes, false, classes);
    RemplirSanction(c.Natures, true, UniteNaturesSanction().Table() ? NaturesSanctionNumeros() : std::vector<uint32_t>{});
}

void CriteresSanctionsInitialiserDemandeurs(CriteresSanction& c) {
    LongSetLiberer(c.Agents);
    RemplirSanction(c.Agents, true, AgentsAutorises());
}

// The date bounds are included, and a reference of 0 passes if the set holds 0, as the initialised
// sets of requesters and natures do. The classes of the criteria play no part here.
bool SanctionRepondAuxCriteres(const CriteresSanction& c) {
    if (!T_Sanction() || NumeroSanction() == 0) return false;
    const Sanction& s = C_Sanction();
    return s.Date >= c.De && s.Date <= c.A && ContientSanction(c.Agents, s.Demandeur) && ContientSanction(c.Natures, s.Nature);
}

void InitialiserSanctions() {
    ConstruireUnite(UniteSanction, DescriptionSanctions());
    ObjetsSanction_ = VoisineParTag(".ODO");
    ElevesSanction_ = VoisineParTag(".ELE");
    AgentsSanction_ = VoisineParTag(".AGE");
    LettresSanction_ = VoisineParTag(".LTY");
    SMSTypesSanction_ = VoisineParTag(".STY");
    Natures_Sanction_ = VoisineParTag(".NAS");
    AbonnerSuppressionEleve(kAbonneSanction, CascadeEleve::Sanctions, SupprimerDeSanction);
    // The table is tested here because CompterEleveSanction saves a position in it before doing
    // anything else.
    AbonnerCompteEleve(kAbonneSanction, DonneeEleve::Sanctions, [](uint32_t eleve, double de, double a) {
        return T_Sanction() ? CompterEleveSanction(eleve, de, a) : 0u;
    });
}

void FinaliserSanctions() {
    // The subscriptions go first, under the name used to make them, so that no record event
    // arrives once the unit is gone.
    EvenementsEnregistrements.Desabonner(kAbonneSanction);
    for (auto& d : Durees_) d.clear();
    UniteSanction.reset();
}

} // namespace tvl
