/*
 * Keeps the punishments given to pupils: it reads three disk layouts, writes the newest, and
 * creates, changes, deletes, walks and counts the records. The single-record changes work on the
 * table's current record: the caller positions on a punishment, then a function writes one field
 * or a modified copy of the whole record under a command number. Exclusions differ in that their
 * subject, requester and length are derived from the course the pupil has at the excluded place.
 * InitialiserPunitions has to run first, since it builds the table unit, finds the neighbouring
 * tables used to resolve references and subscribes to deletions in other tables.
 */
#include "tables/viescolaire/TvlPunition.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EcritureFusionnee.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/OrdresTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlOrdresPunition.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

namespace {

constexpr int kNumeroTablePunition = 125;
// Index 2 is the key index named in the table description, and 3 to 5 are built in
// DefinirIndexPunition. The numbers must match those definitions, because DeLElevePunition relies
// on index 3 being sorted by pupil and then by date.
constexpr uint32_t kIndexClePunition = 2, kIndexEleveDatePunition = 3, kIndexEleveNatureDate = 4, kIndexEleveNaturePlace = 5;
// This is 2 to the power 63, larger than any date in use. It is the starting value of the minimum
// in PunitionsBornesDates, so the first punishment read replaces it.
constexpr double kJamais = 9.223372036854775808e18;
// The answer that counts as a yes in the depersonalisation question. Any other answer leaves the
// old punishments unchanged.
constexpr int kOuiPunition = 6;

std::unique_ptr<TUniteTable> UnitePunition;
// In memory a reference is a record number, on disk it is an ident. These neighbours translate
// between the two in the decoders and in CoderPunition, and AcceptablePunition asks them whether a
// number exists. InitialiserPunitions fills them.
TableVoisine ElevesPunition_, NaturesPunition_, AgentsPunition_, ProfesseursPunition_, ObjetsPunition_, LieuxPunition_, LettresPunition_, SMSTypesPunition_, MatieresPunition_;

TTableStockage* T_Punition() { return UnitePunition ? UnitePunition->Table() : nullptr; }
// Dereferences the unit without a test, so callers check T_Punition() first. The reference shows
// whichever record is current, and any move in the table changes what it holds; that is why values
// needed later are copied out.
Punition& C_Punition() { return Courant<Punition>(*UnitePunition); }
// Gives 0 both when the table is not built and when no record is current, which lets callers use
// one test for the two cases.
uint32_t NumeroPunition() { return T_Punition() ? StockageNumeroRecordCourant(T_Punition()) : 0; }
TTableStockage* TE_Punition() { return UniteEleves().Table(); }
TTableStockage* TN() { return UniteNaturesPunition().Table(); }

uint32_t RefPunition(const TableVoisine& t, const uint8_t* d) { return NumeroDepuisIdentLu(t, LireU32(d)); }

// A short string of an old layout held in fewer bytes: the length byte is never trusted past them.
void LireCourte(ShortString<255>& s, const uint8_t* d, size_t n) {
    // The smaller of the length byte and the room in the layout wins: with n = 107, a length byte
    // of 200 gives 107 characters, and one of 12 gives 12.
    s.Affecter(std::string_view(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], n)));
}

// The older layouts keep one person per role with a kind byte: 0 none, 1 a teacher, else staff.
void Personne(uint8_t genre, uint32_t ident, uint32_t& agent, uint32_t& professeur) {
    // Both outputs are cleared before the kind is looked at, so at most one of them is set on
    // return. The same rule is kept by PunitionModifierDemandeur and PunitionModifierSurveillant.
    agent = professeur = 0;
    if (genre == 0) return;
    if (genre == 1)
        professeur = NumeroDepuisIdentLu(ProfesseursPunition_, ident);
    else
        agent = NumeroDepuisIdentLu(AgentsPunition_, ident);
}

// Reads the current layout. The offsets mirror those of CoderPunition one for one, so a field
// moved or added in one must be changed in the other. The last field starts at 868 and takes 4
// bytes, which gives the 872 of the name.
bool Decoder872(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Punition*>(m);
    r.Ident = LireU32(d);
    r.Eleve = RefPunition(ElevesPunition_, d + 4);
    r.Nature = RefPunition(NaturesPunition_, d + 8);
    r.DateDemande = LireDouble(d + 16);
    r.AgentDemandeur = RefPunition(AgentsPunition_, d + 24);
    r.ProfesseurDemandeur = RefPunition(ProfesseursPunition_, d + 28);
    r.ObjetDossier = RefPunition(ObjetsPunition_, d + 32);
    r.Circonstance.Lire(d + 36);
    r.CommentaireDemande.Lire(d + 292);
    r.DateExecution = LireDouble(d + 552);
    r.Lieu = RefPunition(LieuxPunition_, d + 560);
    r.AgentSurveillant = RefPunition(AgentsPunition_, d + 564);
    r.ProfesseurSurveillant = RefPunition(ProfesseursPunition_, d + 568);
    r.Commentaire.Lire(d + 572);
    r.DateReport = LireDouble(d + 832);
    r.Etat = d[840];
    r.LettreType = RefPunition(LettresPunition_, d + 844);
    r.SMSType = RefPunition(SMSTypesPunition_, d + 848);
    r.CourrierEnvoye = d[852];
    r.SMSEnvoye = d[853];
    r.PlaceExclusion = int32_t(LireU32(d + 856));
    r.Matiere = RefPunition(MatieresPunition_, d + 860);
    r.Duree = int32_t(LireU32(d + 864));
    r.PlaceExecution = int32_t(LireU32(d + 868));
    return true;
}

// The two older layouts differ only by the length of their texts and so by the offsets after them.
struct AncienneDisposition {
    size_t Texte;        // characters of the request text and of the comment
    size_t Execution;    // offset of the execution date (the next multiple of 8 after the request text)
};

// Reads both older layouts through the two values of the disposition. These layouts have no text
// for Circonstance, so that field is left as it was in the record passed in. Each person is a kind
// byte followed by an ident, which Personne splits into the agent or the teacher field.
void DecoderAncienPunition(const uint8_t* d, Punition& r, const AncienneDisposition& a) {
    r.Ident = LireU32(d);
    r.Eleve = RefPunition(ElevesPunition_, d + 4);
    r.Nature = RefPunition(NaturesPunition_, d + 8);
    r.DateDemande = LireDouble(d + 16);
    Personne(d[24], LireU32(d + 28), r.AgentDemandeur, r.ProfesseurDemandeur);
    r.ObjetDossier = RefPunition(ObjetsPunition_, d + 32);
    LireCourte(r.CommentaireDemande, d + 36, a.Texte);
    // From here offsets are relative to the execution date, since the request text before it has a
    // different length in each layout.
    const uint8_t* e = d + a.Execution;
    r.DateExecution = LireDouble(e);
    r.Lieu = RefPunition(LieuxPunition_, e + 8);
    Personne(e[12], LireU32(e + 16), r.AgentSurveillant, r.ProfesseurSurveillant);
    LireCourte(r.Commentaire, e + 20, a.Texte);
    // The realisation date sits on the next multiple of 8 after the comment.
    const uint8_t* f = d + ((a.Execution + 20 + a.Texte + 1 + 7) & ~size_t(7));
    // With {255, 296} the comment ends at 296 + 20 + 256 = 572 and f starts at 576; with {107,
    // 144} it ends at 272, already a multiple of 8, and f starts there. The last field ends 40
    // bytes after f, hence totals of 616 and 312.
    r.DateReport = LireDouble(f);
    r.Etat = f[8];
    r.LettreType = RefPunition(LettresPunition_, f + 12);
    r.SMSType = RefPunition(SMSTypesPunition_, f + 16);
    r.CourrierEnvoye = f[20];
    r.SMSEnvoye = f[21];
    r.PlaceExclusion = int32_t(LireU32(f + 24));
    r.Matiere = RefPunition(MatieresPunition_, f + 28);
    r.Duree = int32_t(LireU32(f + 32));
    r.PlaceExecution = int32_t(LireU32(f + 36));
}

bool Decoder616(const uint8_t* d, void* m, const DescriptionTable&) {
    // The request text starts at 36 and takes a length byte and 255 characters, ending at 292; the
    // next multiple of 8 is 296.
    DecoderAncienPunition(d, *static_cast<Punition*>(m), {255, 296});
    return true;
}

bool Decoder312(const uint8_t* d, void* m, const DescriptionTable&) {
    // Here the text takes 1 + 107 bytes from 36 and ends exactly at 144, so no padding comes
    // before the date.
    DecoderAncienPunition(d, *static_cast<Punition*>(m), {107, 144});
    return true;
}

void CoderPunition(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Punition*>(m);
    // The layout has gaps that no field covers, such as bytes 12 to 15, 841 to 843 and 854 to 855.
    // Clearing the buffer first gives them a fixed content instead of whatever the memory held.
    std::memset(d, 0, kTaillePunition);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesPunition_, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(NaturesPunition_, r.Nature), d + 8);
    EcrireDouble(r.DateDemande, d + 16);
    EcrireU32(IdentPourDisque(AgentsPunition_, r.AgentDemandeur), d + 24);
    EcrireU32(IdentPourDisque(ProfesseursPunition_, r.ProfesseurDemandeur), d + 28);
    EcrireU32(IdentPourDisque(ObjetsPunition_, r.ObjetDossier), d + 32);
    r.Circonstance.Ecrire(d + 36);
    r.CommentaireDemande.Ecrire(d + 292);
    EcrireDouble(r.DateExecution, d + 552);
    EcrireU32(IdentPourDisque(LieuxPunition_, r.Lieu), d + 560);
    EcrireU32(IdentPourDisque(AgentsPunition_, r.AgentSurveillant), d + 564);
    EcrireU32(IdentPourDisque(ProfesseursPunition_, r.ProfesseurSurveillant), d + 568);
    r.Commentaire.Ecrire(d + 572);
    EcrireDouble(r.DateReport, d + 832);
    d[840] = r.Etat;
    EcrireU32(IdentPourDisque(LettresPunition_, r.LettreType), d + 844);
    EcrireU32(IdentPourDisque(SMSTypesPunition_, r.SMSType), d + 848);
    d[852] = r.CourrierEnvoye;
    d[853] = r.SMSEnvoye;
    EcrireU32(uint32_t(r.PlaceExclusion), d + 856);
    EcrireU32(IdentPourDisque(MatieresPunition_, r.Matiere), d + 860);
    EcrireU32(uint32_t(r.Duree), d + 864);
    EcrireU32(uint32_t(r.PlaceExecution), d + 868);
}

void DefinirIndexPunition(TTableStockage* t) {
    // The key parts are addresses inside the current record's buffer. A search is therefore
    // prepared by writing the wanted values into the fields of C_Punition(), as DeLElevePunition
    // does.
    const auto& b = EnregistrementCourant<Punition>(t);
    StockageDefinirIndex(t, kIndexEleveDatePunition, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDatePunition, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDatePunition, 2, &b.DateDemande, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveNatureDate, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveNatureDate, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNatureDate, 2, &b.Nature, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNatureDate, 3, &b.DateDemande, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveNaturePlace, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveNaturePlace, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNaturePlace, 2, &b.Nature, 4, ComparerCardinal);
    // The place is compared as a signed integer, unlike the record numbers, because a negative
    // PlaceExclusion is a legal value meaning that there is no place.
    StockageDefinirPartieCle(t, kIndexEleveNaturePlace, 3, &b.PlaceExclusion, 4, ComparerEntier);
}

// Zero stands for no reference and is accepted, which is how a setter clears its field. Any other
// number must exist in the neighbouring table.
bool AcceptablePunition(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// Punishments are never merged from a teacher's marks file; a partial import adds them as read.
bool EcarterPunition(const void*, uint32_t, uint32_t) { return false; }

template <class V>
bool ChampPunition(uint32_t commande, size_t decalage, V valeur) {
    // Writes one field of the current record and leaves the others alone. The number of bytes
    // comes from the type V, so the argument must have exactly the type of the field at that
    // offset: a uint8_t state passed as an int would write 4 bytes instead of 1 and run over the
    // next fields.
    if (!T_Punition() || NumeroPunition() == 0) return false;
    return UnitePunition->ModifierChamp(commande, uint32_t(decalage), &valeur, sizeof valeur);
}

// Writes a complete copy back over the current record. Used when several fields change together or
// depend on one another, so that they go out in a single modification; r must have been copied
// from the record that is still current.
bool ReecrirePunition(const Punition& r, uint32_t commande) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    return UnitePunition->Modifier(&r, commande);
}

// Goes through the whole table and returns the numbers of the records for which the predicate,
// reading C_Punition(), says yes. Callers get a finished list, so they can then change or delete
// those punishments without disturbing the walk that found them. The callback returns false so as
// not to stop the walk.
std::vector<uint32_t> Selon(const std::function<bool()>& retenir) {
    std::vector<uint32_t> v;
    ParcourirNumeros(T_Punition(), [&] {
        if (retenir()) v.push_back(NumeroPunition());
        return false;
    });
    return v;
}

// Calls back with each listed punishment as the current record and stops at the first callback
// that returns true, which is also the result. Numbers that can no longer be reached are skipped.
// The caller's position is restored on every way out once it has been saved.
bool VisiterPunition(const std::vector<uint32_t>& liste, RappelPunition rappel, void* donnees) {
    if (!T_Punition()) return false;
    TPositionSauvee position(T_Punition());
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_Punition(), n) && rappel(donnees)) return true;
    return false;
}

uint32_t ElevePointePunition() { return TE_Punition() ? StockageNumeroRecordCourant(TE_Punition()) : 0; }

// The current pupil's punishments by date asked.
std::vector<uint32_t> DeLElevePunition(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_Punition() || eleve == 0) return v;
    TPositionSauvee position(T_Punition());
    // The search key is put straight into the record buffer. The date is set far below any real
    // one so that the search lands at the start of the pupil's punishments, including those whose
    // date is 0.
    C_Punition().Eleve = eleve;
    C_Punition().DateDemande = -1e300;
    StockageChercherCle(T_Punition(), kIndexEleveDatePunition);
    // The index sorts by pupil first, so the punishments of one pupil are contiguous and the walk
    // ends at the first record that names another. A pupil without punishments fails this test at
    // once and gives an empty list.
    for (bool ok = StockageStatut > 0; ok && C_Punition().Eleve == eleve; ok = StockageAllerAuSuivant(T_Punition(), kIndexEleveDatePunition))
        v.push_back(NumeroPunition());
    return v;
}

uint32_t NumeroCourantDe(TTableStockage* t) { return t ? StockageNumeroRecordCourant(t) : 0; }

bool EnsemblePunition(uint32_t commande, LongSet& ensemble, const std::function<bool(uint32_t)>& traiter) {
    // An empty set opens no command at all. Otherwise the two guards live until the return, so the
    // changes made for the individual numbers all take place inside the one command of the set.
    if (!T_Punition() || ensemble.Nombre == 0) return false;
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, traiter);
    return true;
}

// Both bounds are included: with de = 100 and a = 130, punishments dated 100 and 130 count and one
// dated 130.5 does not. A natureExclue of 0 leaves nothing out.
uint32_t CompterElevePunition(uint32_t eleve, double de, double a, uint32_t natureExclue) {
    uint32_t n = 0;
    if (!T_Punition()) return 0;
    TPositionSauvee position(T_Punition());
    for (uint32_t p : DeLElevePunition(eleve)) {
        if (!StockageAllerAuRecord(T_Punition(), p)) continue;
        if (C_Punition().DateDemande < de || C_Punition().DateDemande > a) continue;
        if (natureExclue != 0 && C_Punition().Nature == natureExclue) continue;
        ++n;
    }
    return n;
}

void SupprimerPunitionsDe(uint32_t eleve) {
    if (!T_Punition()) return;
    // The list is complete before the first deletion, so the index is not being walked while
    // records disappear from it.
    for (uint32_t p : DeLElevePunition(eleve)) PunitionsSupprimerParNumero(p);
}

} // namespace

DescriptionTable DescriptionPunitions() {
    DescriptionTable d;
    DecrireEnregistrement<Punition>(d);
    // field by field: a station writing from a copy another station's change passed leaves that change
    DeclarerChampsTable(".PUN", ChampsDe<Punition>(&Punition::Eleve, &Punition::Nature, &Punition::DateDemande, &Punition::AgentDemandeur,
                                 &Punition::ProfesseurDemandeur, &Punition::ObjetDossier, &Punition::Circonstance,
                                 &Punition::CommentaireDemande, &Punition::DateExecution, &Punition::Lieu, &Punition::AgentSurveillant,
                                 &Punition::ProfesseurSurveillant, &Punition::Commentaire, &Punition::DateReport, &Punition::Etat,
                                 &Punition::LettreType, &Punition::SMSType, &Punition::CourrierEnvoye, &Punition::SMSEnvoye,
                                 &Punition::PlaceExclusion, &Punition::Matiere, &Punition::Duree, &Punition::PlaceExecution));
    DeclarerDesignationTable(".PUN", [](const void* m) {
        return Designation("TvlDesignationPunition", DesignerEleve(static_cast<const Punition*>(m)->Eleve));
    });
    d.Tag = ".PUN";
    d.NumeroTable = kNumeroTablePunition;
    d.EmplacementCompteur = kNumeroTablePunition;
    d.OctetCommande = 0x8B;
    d.TailleDisque = kTaillePunition;
    // Each entry ties a file version to the record size and the decoder that go with it, in
    // ascending order. Files are written by CoderPunition in the last layout only, so a new layout
    // needs a new entry here and the older decoders have to stay.
    d.Dispositions = {{{0, 0, 0, 0}, 312, Decoder312}, {{7, 0, 1, 0}, 616, Decoder616}, {{9, 0, 0, 0}, kTaillePunition, Decoder872}};
    d.Coder = CoderPunition;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexPunition;
    d.IndexCleFichier = kIndexClePunition;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterPunition;
    return d;
}

TVL_DEFINIR_UNITE(Punition, Punitions, PunitionCourante, *UnitePunition)

void PunitionVider(Punition& r) { UnitePunition->InitialiserEnregistrement(&r); }
uint32_t PunitionsNombre() { return UnitePunition->Compter(); }

uint32_t PunitionDonnerIdent(uint32_t numero) {
    uint32_t ident = 0;
    // The result keeps its initial 0 if there is no table, no number, or if the function is not
    // run on the record.
    if (T_Punition() && numero != 0) SurEnregistrement(*UnitePunition, numero, [&] { ident = C_Punition().Ident; });
    return ident;
}

// Without a current punishment the answer is the kind "other", so callers do not get a separate
// value for failure.
uint8_t PunitionDonnerGenre() { return T_Punition() && NumeroPunition() ? NaturePunitionGenreDe(C_Punition().Nature) : kGenrePunitionAutre; }

int32_t PunitionDonnerDuree(uint32_t numero) {
    int32_t duree = 0;
    if (T_Punition() && numero != 0) SurEnregistrement(*UnitePunition, numero, [&] { duree = C_Punition().Duree; });
    return duree;
}

void PunitionsRecalerDernierIdent() { UnitePunition->AjusterDernierIdent(); }

// On an empty table premiere stays at its huge starting value and derniere at 0, so premiere >
// derniere tells that there were no dates. A punishment without a date counts as 0 and pulls
// premiere down to 0.
void PunitionsBornesDates(double& premiere, double& derniere) {
    premiere = kJamais;
    derniere = 0.0;
    ParcourirNumeros(T_Punition(), [&] {
        premiere = std::min(premiere, C_Punition().DateDemande);
        derniere = std::max(derniere, C_Punition().DateDemande);
        return false;
    });
}

// The courses' own records: a registered courses table is no placeholder, and asking for a filled
// placeholder answered "no course" for every base.
bool ExclusionSansCoursPossible(bool forcer) { return forcer || CompterCours() == 0; }

// ---------------------------------------------------------------- course data of an exclusion

namespace {

// The pupil's occurrences of the week, as the timetable gives them.
std::vector<SeanceCours> SeancesSemaine(uint32_t eleve, int32_t semaine) {
    std::vector<SeanceCours> seances;
    // Weeks are numbered from 1 here; 0 or less, like a missing pupil, gives no occurrence.
    if (eleve == 0 || semaine <= 0) return seances;
    const int32_t pps = PlacesParSemaineGrille();
    // The week is turned into dates by its first and last places, 0 and pps - 1, because
    // SeancesEleve wants a period as well as a range of weeks.
    const double de = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, semaine));
    const double a = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(pps - 1, semaine));
    SeancesEleve(eleve, de, a, semaine, semaine, seances);
    return seances;
}

CoursExclusion DeSeance(const SeanceCours& s) {
    CoursExclusion c;
    c.Matiere = s.Matiere;
    c.Cours = s.Cours;
    // the slot gives no teacher: the course's own
    c.Professeur = LirePremierProfesseurCours(s.Cours);
    c.PlaceSemaine = s.PlaceSemaine;
    c.Duree = s.Duree;
    return c;
}

} // namespace

CoursExclusion CoursEleveAPlaceSemaine(uint32_t eleve, int32_t placeSemaine, int32_t semaine) {
    // A slot covers its start and excludes its end: one that starts at place 12 and lasts 2
    // matches places 12 and 13 but not 14. The first matching occurrence is used. An empty result,
    // recognised by Cours == 0, means the pupil has no course there.
    for (const SeanceCours& s : SeancesSemaine(eleve, semaine))
        if (s.Semaine == semaine && placeSemaine >= s.PlaceSemaine && placeSemaine < s.PlaceSemaine + s.Duree) return DeSeance(s);
    return {};
}

CoursExclusion CoursEleveDansSemaine(uint32_t eleve, uint32_t cours, int32_t semaine) {
    if (cours == 0) return {};
    for (const SeanceCours& s : SeancesSemaine(eleve, semaine))
        if (s.Semaine == semaine && s.Cours == cours) return DeSeance(s);
    return {};
}

CoursExclusion PunitionDonnerCoursExclusion(const Punition& r) {
    // A negative place means that no place is set. It has to be refused before the conversion
    // below, which takes an unsigned number.
    if (r.Eleve == 0 || r.PlaceExclusion < 0) return {};
    int32_t semaine = 0;
    bool ouvre = false;
    // PlaceExclusion counts places across weeks, while the timetable is searched by week and place
    // within it. When the place does not fall on an open one, ouvre is false and no course is
    // looked for.
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(uint32_t(r.PlaceExclusion), semaine, ouvre);
    if (!ouvre) return {};
    return CoursEleveAPlaceSemaine(r.Eleve, placeSemaine, semaine);
}

// Fills in the subject, requester and length of an exclusion from the course at its place, and
// does nothing to other kinds of punishment. It works on the copy it is given and writes nothing
// to the table, so the caller must save r afterwards. It reads r.Eleve, r.Nature and
// r.PlaceExclusion, which must be set first.
void PunitionCalculerDonneesExclusion(Punition& r) {
    if (NaturePunitionGenreDe(r.Nature) != kGenrePunitionExclusion) return;
    const CoursExclusion c = PunitionDonnerCoursExclusion(r);
    // A base without courses: one place, nothing else changed. The courses table may still be a
    // placeholder while the timetable's slot gives occurrences, so a course found counts first.
    if (c.Cours == 0 && ExclusionSansCoursPossible(false)) {
        r.Duree = 1;
        return;
    }
    r.Matiere = c.Matiere;
    // A course without a teacher, or no course: the requesters are left as they are.
    if (c.Professeur != 0) {
        // The course's teacher becomes the requester and the agent is cleared, because the two
        // fields must not both be set.
        r.ProfesseurDemandeur = c.Professeur;
        r.AgentDemandeur = 0;
    }
    if (c.Cours == 0) {
        r.Duree = 1;
        return;
    }
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(uint32_t(r.PlaceExclusion), semaine, ouvre);
    // The exclusion runs from its place to the end of the course. For a course that starts at 12
    // and lasts 3, fin is 15, and an exclusion at 13 gets a length of 2. CoursEleveAPlaceSemaine
    // only returns a course that covers the place, so the difference is at least 1 and at most the
    // length of the course.
    const int32_t fin = c.PlaceSemaine + c.Duree;
    if (placeSemaine <= fin) r.Duree = fin - placeSemaine;
    if (r.Duree == 0) r.Duree = 1;
}

// Used when the requester changes by hand. The course's subject is kept only if the requesting
// teacher teaches that course, and is set to 0 otherwise. With no teacher as requester the
// existing subject is left untouched.
void PunitionRecalculerMatiereExclusion(Punition& r) {
    if (NaturePunitionGenreDe(r.Nature) != kGenrePunitionExclusion || r.ProfesseurDemandeur == 0) return;
    const CoursExclusion c = PunitionDonnerCoursExclusion(r);
    r.Matiere = c.Cours != 0 && EstProfesseurDuCoursDonne(r.ProfesseurDemandeur, c.Cours) ? c.Matiere : 0;
}

// ---------------------------------------------------------------- changes

bool PunitionCreer(const Punition& modele, bool deriver) {
    if (!T_Punition()) return false;
    // The derivation and the defaults below are applied to a copy, so the caller's model does not
    // change.
    Punition r = modele;
    if (deriver) PunitionCalculerDonneesExclusion(r);
    if (r.Nature != 0 && TN()) {
        // Reading the defaults moves the current record of the natures table, so its position is
        // saved and put back. When the nature is found, its letter and SMS types replace those of
        // the model; when it is 0 or cannot be reached, the model's own are kept.
        TPositionSauvee position(TN());
        if (StockageAllerAuRecord(TN(), r.Nature)) {
            r.LettreType = NaturePunitionCourante().LettreType;
            r.SMSType = NaturePunitionCourante().SMSType;
        }
    }
    return UnitePunition->Creer(&r, CM_CREER_PUNITION);
}

bool PunitionModifier(const Punition& r) { return ReecrirePunition(r, CM_MODIFIER_PUNITION); }

bool PunitionModifierDateDemande(double date) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    Punition r = C_Punition();
    r.DateDemande = date;
    if (NaturePunitionGenreDe(r.Nature) == kGenrePunitionExclusion) {
        const int32_t ppj = PlacesParJourGrille();
        // Keeps the time of day and changes the day: the remainder is the place within the day, to
        // which the place of the new date is added. With 20 places a day, place 47 is place 7 of
        // its day, and a new date that converts to 100 gives 107. The derived data are then
        // computed again, since another course may be held there.
        r.PlaceExclusion = int32_t(uint32_t(r.PlaceExclusion) % uint32_t(ppj) + ConvertirDateEnPlace(date));
        PunitionCalculerDonneesExclusion(r);
    }
    return ReecrirePunition(r, CM_MODIFIER_DATE_DEMANDE_PUNITION);
}

bool PunitionModifierDemandeur(uint32_t agent, uint32_t professeur) {
    // A punishment has at most one requester. Passing 0 for both is allowed and clears it, as
    // ProfesseurOterDesPunitions does.
    if (agent != 0 && professeur != 0) return false;
    if (!T_Punition() || NumeroPunition() == 0) return false;
    Punition r = C_Punition();
    r.AgentDemandeur = agent;
    r.ProfesseurDemandeur = professeur;
    // Must come after the two assignments, because it checks the new teacher against the course.
    PunitionRecalculerMatiereExclusion(r);
    return ReecrirePunition(r, CM_MODIFIER_DEMANDEUR_PUNITION);
}

bool PunitionModifierObjetDossier(uint32_t objet) {
    if (!AcceptablePunition(ObjetsPunition_, objet) || !T_Punition() || NumeroPunition() == 0) return false;
    // The old object is read before the write, as the current record shows the new one afterwards
    // and the event has to name both.
    const uint32_t numero = NumeroPunition(), ancien = C_Punition().ObjetDossier;
    if (!ChampPunition(CM_MODIFIER_OBJET_DOSSIER_PUNITION, offsetof(Punition, ObjetDossier), objet)) return false;
    // The pupil files follow the change through the modification event, which names both objects.
    Modification m;
    m.Champ = ChampModifie::ObjetDossier;
    m.Ancien = ancien;
    m.Nouveau = objet;
    UnitePunition->AnnoncerModification(numero, m);
    return true;
}

bool PunitionDoitOuvrirDossier() {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    // True only when the object opens a pupil file and the punishment has no element in one yet.
    // The second test keeps a punishment from being filed twice when the question is asked again.
    return ObjetDossierOuvreDossier(C_Punition().ObjetDossier) != 0 && ElementsDossierCompterDe(kElementPunition, NumeroPunition()) == 0;
}

bool PunitionModifierCommentaireDemande(const std::string& texte) {
    ShortString<255> s{};
    s.Affecter(texte);
    return ChampPunition(CM_MODIFIER_COMMENTAIRE_DEMANDE_PUNITION, offsetof(Punition, CommentaireDemande), s);
}

bool PunitionModifierDateExecution(double date) {
    return ChampPunition(CM_MODIFIER_DATE_EXECUTION_PUNITION, offsetof(Punition, DateExecution), date);
}

bool PunitionModifierLieu(uint32_t lieu) {
    if (!AcceptablePunition(LieuxPunition_, lieu)) return false;
    return ChampPunition(CM_MODIFIER_LIEU_PUNITION, offsetof(Punition, Lieu), lieu);
}

bool PunitionModifierSurveillant(uint32_t agent, uint32_t professeur) {
    if (agent != 0 && professeur != 0) return false;
    if (!T_Punition() || NumeroPunition() == 0) return false;
    Punition r = C_Punition();
    r.AgentSurveillant = agent;
    r.ProfesseurSurveillant = professeur;
    return ReecrirePunition(r, CM_MODIFIER_SURVEILLANT_PUNITION);
}

bool PunitionModifierCommentaire(const std::string& texte) {
    ShortString<255> s{};
    s.Affecter(texte);
    return ChampPunition(CM_MODIFIER_COMMENTAIRE_PUNITION, offsetof(Punition, Commentaire), s);
}

bool PunitionModifierDateReport(double date) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    Punition r = C_Punition();
    r.DateReport = date;
    // State and date move together: a date sets state 1, and removing the date takes state 1 back
    // to 0. Any other state survives the removal, so a punishment in state 2 stays in 2.
    if (date > 0.0)
        r.Etat = 1;
    else if (r.Etat == 1)
        r.Etat = 0;
    return ReecrirePunition(r, CM_MODIFIER_DATE_REPORT_PUNITION);
}

bool PunitionModifierLettreType(uint32_t lettre) {
    if (!AcceptablePunition(LettresPunition_, lettre)) return false;
    return ChampPunition(CM_MODIFIER_LETTRE_TYPE_PUNITION, offsetof(Punition, LettreType), lettre);
}

bool PunitionModifierSMSType(uint32_t smsType) {
    if (!AcceptablePunition(SMSTypesPunition_, smsType)) return false;
    return ChampPunition(CM_MODIFIER_SMS_TYPE_PUNITION, offsetof(Punition, SMSType), smsType);
}

bool PunitionModifierPlaceExclusion(int32_t place) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    Punition r = C_Punition();
    r.PlaceExclusion = place;
    // The new place may fall in another course, so subject, requester and length are derived
    // again. PunitionModifierPlaceDureeExclusion, in contrast, stores the place and the length
    // exactly as given.
    PunitionCalculerDonneesExclusion(r);
    return ReecrirePunition(r, CM_MODIFIER_PLACE_EXCLUSION_PUNITION);
}

bool PunitionModifierDuree(int32_t duree) { return ChampPunition(CM_MODIFIER_DUREE_PUNITION, offsetof(Punition, Duree), duree); }

bool PunitionModifierPlaceExecution(int32_t creneau) {
    return ChampPunition(CM_MODIFIER_PLACE_EXECUTION_PUNITION, offsetof(Punition, PlaceExecution), creneau);
}

bool PunitionModifierEtat(uint8_t etat) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    // the done date is the execution date the base holds now, not the one this station last read
    TCommandeEnCours cmd(CM_MODIFIER_ETAT_PUNITION);
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(*UnitePunition, NumeroPunition(), C_Punition().Ident)) return false;
    Punition r = C_Punition();
    r.Etat = etat;
    // State 1 dates the punishment by its execution date; any other state clears the date. This
    // mirrors the rule in PunitionModifierDateReport, where the date decides the state.
    r.DateReport = etat == 1 ? r.DateExecution : 0.0;
    return ReecrirePunition(r, CM_MODIFIER_ETAT_PUNITION);
}

bool PunitionModifierEtatCourrierEnvoye(uint8_t valeur) {
    return ChampPunition(CM_MODIFIER_ETAT_COURRIER_ENVOYE_PUNITION, offsetof(Punition, CourrierEnvoye), valeur);
}

bool PunitionModifierEtatSMSEnvoye(uint8_t valeur) {
    return ChampPunition(CM_MODIFIER_ETAT_SMS_ENVOYE_PUNITION, offsetof(Punition, SMSEnvoye), valeur);
}

bool PunitionModifierPlaceDureeExclusion(int32_t place, int32_t duree) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    Punition r = C_Punition();
    r.PlaceExclusion = place;
    r.Duree = duree;
    return ReecrirePunition(r, CM_MODIFIER_PLACE_DUREE_EXCLUSION_PUNITION);
}

bool PunitionsConvertirJoursOuvres() {
    TCommandeEnCours cmd(CM_CONVERTIR_PUNITION_JOURSOUVRES);
    TCrochetTable crochet;
    return true;
}

bool PunitionModifierCirconstance(const std::string& texte) {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    return OrdreReussi(new TOrdreModifierCirconstancePunition(NumeroPunition(), texte));
}

bool PunitionModifierCirconstanceDe(uint32_t numero, const std::string& texte) {
    if (!T_Punition() || numero == 0) return false;
    // Moves to the given punishment for the time of the change, and the caller's current record is
    // restored on return.
    TPositionSauvee position(T_Punition());
    if (!StockageAllerAuRecord(T_Punition(), numero)) return false;
    return PunitionModifierCirconstance(texte);
}

// ---------------------------------------------------------------- set operations

void PunitionsModifierEtatCourrierEnvoyeDuTableau(LongSet& punitions, uint8_t valeur) {
    // Each number is made current before the setter runs, because the setters act on the current
    // record. A number that cannot be reached is answered with false and leaves the rest of the
    // set to be treated.
    EnsemblePunition(CM_MODIFIER_ETAT_COURRIER_ENVOYE_TABLEAU_PUNITIONS, punitions, [=](uint32_t n) {
        return StockageAllerAuRecord(T_Punition(), n) && PunitionModifierEtatCourrierEnvoye(valeur);
    });
}

void PunitionsModifierEtatSMSEnvoyeDuTableau(LongSet& punitions, uint8_t valeur) {
    EnsemblePunition(CM_MODIFIER_ETAT_SMS_ENVOYE_TABLEAU_PUNITIONS, punitions, [=](uint32_t n) {
        return StockageAllerAuRecord(T_Punition(), n) && PunitionModifierEtatSMSEnvoye(valeur);
    });
}

void PunitionsModifierLettreTypeDuTableau(LongSet& punitions, uint32_t lettre) {
    // The letter is checked once for the whole set, so an unknown one changes nothing and opens no
    // command.
    if (!AcceptablePunition(LettresPunition_, lettre)) return;
    EnsemblePunition(CM_MODIFIER_LETTRE_TYPE_PUNITIONS_DU_TABLEAU, punitions,
             [=](uint32_t n) { return StockageAllerAuRecord(T_Punition(), n) && PunitionModifierLettreType(lettre); });
}

void PunitionsModifierSMSTypeDuTableau(LongSet& punitions, uint32_t smsType) {
    if (!AcceptablePunition(SMSTypesPunition_, smsType)) return;
    EnsemblePunition(CM_MODIFIER_SMS_TYPE_PUNITIONS_DU_TABLEAU, punitions,
             [=](uint32_t n) { return StockageAllerAuRecord(T_Punition(), n) && PunitionModifierSMSType(smsType); });
}

void PunitionsDepersonnaliserDuTableau(LongSet& punitions) {
    // The answer is reversed compared with the set modifications above: false for a punishment
    // that was depersonalised, true for one that could not be. PunitionsSupprimerDuTableau follows
    // the same convention.
    EnsemblePunition(CM_DEPERSONNALISER_PUNITIONS_DU_TABLEAU, punitions,
             [](uint32_t n) { return !(StockageAllerAuRecord(T_Punition(), n) && PunitionDepersonnaliser()); });
}

void PunitionsSupprimerDuTableau(LongSet& punitions) {
    EnsemblePunition(CM_SUPPRIMER_PUNITIONS_DU_TABLEAU, punitions, [](uint32_t n) { return !PunitionsSupprimerParNumero(n); });
}

// Gives each punishment the letter of its kind, where lettres is indexed by the kind, from 0 to 4.
// The set is first sorted into one group per kind, then each group is changed as a whole. A letter
// of 0 clears the letter of that group, and an empty group is passed over by EnsemblePunition.
void PunitionsAffecterLettresTypesParGenre(const LongSet& punitions, const uint32_t lettres[5]) {
    if (!T_Punition() || punitions.Nombre == 0) return;
    TPositionSauvee position(T_Punition());
    LongSet parGenre[5] = {};
    for (uint32_t i = 1; i <= punitions.Nombre; ++i) {
        if (!StockageAllerAuRecord(T_Punition(), punitions[i])) continue;
        const uint8_t genre = PunitionDonnerGenre();
        if (genre < 5) LongSetAjouter(punitions[i], parGenre[genre]);
    }
    TCrochetTable crochet;
    for (int g = 0; g < 5; ++g) {
        PunitionsModifierLettreTypeDuTableau(parGenre[g], lettres[g]);
        // The groups are local sets filled by LongSetAjouter and must be released here, each after
        // its own use.
        LongSetLiberer(parGenre[g]);
    }
}

void PunitionsCollecterSansLettreType(const LongSet& punitions, LongSet& sans) {
    if (!T_Punition()) return;
    TPositionSauvee position(T_Punition());
    // LongSet is numbered from 1, so the loop goes up to and including Nombre. Numbers found are
    // added to sans, which is not emptied first.
    for (uint32_t i = 1; i <= punitions.Nombre; ++i)
        if (StockageAllerAuRecord(T_Punition(), punitions[i]) && C_Punition().LettreType == 0) LongSetAjouter(punitions[i], sans);
}

void PunitionsCollecterSansSMSType(const LongSet& punitions, LongSet& sans) {
    if (!T_Punition()) return;
    TPositionSauvee position(T_Punition());
    for (uint32_t i = 1; i <= punitions.Nombre; ++i)
        if (StockageAllerAuRecord(T_Punition(), punitions[i]) && C_Punition().SMSType == 0) LongSetAjouter(punitions[i], sans);
}

// ---------------------------------------------------------------- deletion and depersonalisation

bool PunitionDepersonnaliser() {
    if (!T_Punition() || NumeroPunition() == 0) return false;
    TCommandeEnCours cmd(CM_DEPERSONNALISER_PUNITION);
    UnitePunition->SauverPosition();
    TCrochetTable crochet;
    UnitePunition->RestaurerPosition();
    // The position is saved before the hook is opened and restored after it; a status other than 1
    // at this point ends the function before anything has been changed.
    if (StockageStatut != 1) return false;
    // Its pupil-file elements go while it still names the pupil (a file holding it alone with them).
    const uint32_t numero = NumeroPunition();
    ElementsDossierSupprimerDe(kElementPunition, numero);
    // The record is reached again by its number after each outside call, so the copy taken below
    // is of this punishment whatever happened to the position. If it has gone in the meantime, the
    // answer is false.
    if (!StockageAllerAuRecord(T_Punition(), numero)) return false;
    UnitePunition->AnnoncerArchivage(numero);
    if (!StockageAllerAuRecord(T_Punition(), numero)) return false;
    Punition r = C_Punition();
    r.Eleve = 0;
    return UnitePunition->Modifier(&r, CM_DEPERSONNALISER_PUNITION);
}

void PunitionDetruire() {
    if (!T_Punition() || NumeroPunition() == 0) return;
    UnitePunition->Supprimer(CM_DETRUIRE_PUNITION);
}

void PunitionSupprimer() {
    if (!T_Punition() || NumeroPunition() == 0) return;
    // The pupil files take their elements of the punishment on its deletion event.
    UnitePunition->Supprimer(CM_SUPPRIMER_PUNITION);
}

bool PunitionsSupprimerParNumero(uint32_t numero) {
    // Leaves the table positioned by the deletion and does not restore the caller's record. True
    // means that the punishment was reached and its deletion requested.
    if (!T_Punition() || numero == 0 || !StockageAllerAuRecord(T_Punition(), numero)) return false;
    PunitionSupprimer();
    return true;
}

void PunitionsSupprimerToutes() {
    if (!T_Punition()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_TOUS_PUNITION);
    TCrochetTable crochet;
    ParcourirNumeros(T_Punition(), [] {
        PunitionSupprimer();
        return false;
    });
}

// Works on the teacher who is current in the teachers table, which is why it is subscribed to run
// before his deletion. The second search starts after the first round of changes, so a punishment
// he both asked for and supervised is handled in each role.
void ProfesseurOterDesPunitions() {
    TTableStockage* p = UniteProfesseurs().Table();
    if (!T_Punition() || !p) return;
    const uint32_t professeur = StockageNumeroRecordCourant(p);
    if (professeur == 0) return;
    TCrochetTable crochet;
    // Clearing the requester leaves the subject of an exclusion in place, because
    // PunitionRecalculerMatiereExclusion returns early when there is no requesting teacher.
    for (uint32_t n : Selon([=] { return C_Punition().ProfesseurDemandeur == professeur; }))
        if (StockageAllerAuRecord(T_Punition(), n)) PunitionModifierDemandeur(0, 0);
    for (uint32_t n : Selon([=] { return C_Punition().ProfesseurSurveillant == professeur; }))
        if (StockageAllerAuRecord(T_Punition(), n)) PunitionModifierSurveillant(0, 0);
}

void PunitionsDepersonnaliserAnciennes() {
    if (!T_Punition()) return;
    double premier = 0, dernier = 0;
    FichierBaseDonnees.AnneeScolaire(premier, dernier);
    // AujourdhuiPeriodes replaces the clock when it is set; otherwise the present moment is used.
    const double maintenant = AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant();
    LongSet anciennes{};
    ParcourirNumeros(T_Punition(), [&] {
        // A punishment without a date is first given the start of the school year. Left at 0, it
        // would pass the age test on the next line and be proposed for depersonalisation whatever
        // its real age.
        if (C_Punition().DateDemande == 0.0) PunitionModifierDateDemande(premier);
        // Old means more than 364 days: a punishment dated 1000 is taken once the present is past
        // 1364, not at 1364 itself. Those that no longer name a pupil have already been treated
        // and are left out.
        if (C_Punition().Eleve != 0 && maintenant > C_Punition().DateDemande + 364) LongSetAjouter(NumeroPunition(), anciennes);
        return false;
    });
    if (anciennes.Nombre != 0) {
        // The number is read before the set is handed over by reference, so the final message does
        // not depend on what the treatment leaves in it.
        const uint32_t nombre = anciennes.Nombre;
        if (ControlesDonnees.MessageAvecBoutons(TraduireCle("TvlPunitionConfimerDepersonnalisationDesPunitions"),
                                                kMessageConfirmation, kBoutonOui | kBoutonNon) == kOuiPunition) {
            PunitionsDepersonnaliserDuTableau(anciennes);
            ControlesDonnees.MessageAvecBoutons(
                std::to_string(nombre) + " " + TraduireCle("TvlPunitionNombrePunitionsDepersonnalisees"),
                kMessageInformation, kBoutonOK);
        }
    }
    LongSetLiberer(anciennes);
}

// Upgrades a base after it is loaded. The steps for old versions search first and change
// afterwards, and each search keeps only the records still lacking the change. In recovery mode
// the question about old punishments is not asked, but the upgrades still run.
void PunitionsTraiterApresChargement(bool recuperation) {
    if (!T_Punition()) return;
    if (!recuperation) PunitionsDepersonnaliserAnciennes();
    if (EstVersionFichierAnterieure(9, 0, 0, 0)) {
        // Gives exclusions without a length the value 1, the same minimum that
        // PunitionCalculerDonneesExclusion uses.
        for (uint32_t n : Selon([] { return NaturePunitionGenreDe(C_Punition().Nature) == kGenrePunitionExclusion && C_Punition().Duree == 0; }))
            if (StockageAllerAuRecord(T_Punition(), n)) PunitionModifierDuree(1);
    }
    // Files older than 9.0.0.8 did not file the punishments whose object opens a pupil file.
    if (EstVersionFichierAnterieure(9, 0, 0, 8)) {
        // DossierCreerPourPunition takes no argument, so the punishment must be current when it is
        // called. PunitionDoitOuvrirDossier skips those that are already in a file.
        for (uint32_t n : Selon([] { return ObjetDossierOuvreDossier(C_Punition().ObjetDossier) != 0; }))
            if (StockageAllerAuRecord(T_Punition(), n) && PunitionDoitOuvrirDossier()) DossierCreerPourPunition();
    }
}

// ---------------------------------------------------------------- walks and counts

bool PunitionsParcourir(RappelPunition rappel, void* donnees) {
    return ParcourirNumeros(T_Punition(), [&] { return rappel(donnees); });
}

bool EleveParcourirPunitions(RappelPunition rappel, void* donnees) {
    // The punishments come in order of the date asked, thanks to the index. The walks that follow,
    // by nature, object, person or place, use Selon instead and read the whole table.
    return VisiterPunition(DeLElevePunition(ElevePointePunition()), rappel, donnees);
}

bool NatureParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t nature = NumeroCourantDe(TN());
    if (nature == 0) return false;
    return VisiterPunition(Selon([=] { return C_Punition().Nature == nature; }), rappel, donnees);
}

bool ObjetDossierParcourirPunitions(RappelPunition rappel, void* donnees) {
    // The objects are reached through the neighbour's function, which may not be set; that case is
    // treated as having no current object.
    const uint32_t objet = ObjetsPunition_.NumeroCourant ? ObjetsPunition_.NumeroCourant() : 0;
    if (objet == 0) return false;
    return VisiterPunition(Selon([=] { return C_Punition().ObjetDossier == objet; }), rappel, donnees);
}

bool AgentParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t agent = NumeroCourantDe(UniteAgents().Table());
    if (agent == 0) return false;
    // Both roles are tested in one predicate, so an agent who asked for and supervised the same
    // punishment sees it once. For teachers the two roles have separate walks.
    return VisiterPunition(Selon([=] { return C_Punition().AgentDemandeur == agent || C_Punition().AgentSurveillant == agent; }), rappel, donnees);
}

bool ProfesseurParcourirPunitionsDemandees(RappelPunition rappel, void* donnees) {
    const uint32_t professeur = NumeroCourantDe(UniteProfesseurs().Table());
    if (professeur == 0) return false;
    return VisiterPunition(Selon([=] { return C_Punition().ProfesseurDemandeur == professeur; }), rappel, donnees);
}

bool ProfesseurParcourirPunitionsSurveillees(RappelPunition rappel, void* donnees) {
    const uint32_t professeur = NumeroCourantDe(UniteProfesseurs().Table());
    if (professeur == 0) return false;
    return VisiterPunition(Selon([=] { return C_Punition().ProfesseurSurveillant == professeur; }), rappel, donnees);
}

bool LieuParcourirPunitions(RappelPunition rappel, void* donnees) {
    const uint32_t lieu = NumeroCourantDe(UniteLieuxDossier().Table());
    if (lieu == 0) return false;
    return VisiterPunition(Selon([=] { return C_Punition().Lieu == lieu; }), rappel, donnees);
}

uint32_t EleveNombrePunitions() { return uint32_t(DeLElevePunition(ElevePointePunition()).size()); }

uint32_t EleveCompterPunitions(double de, double a) { return CompterElevePunition(ElevePointePunition(), de, a, 0); }

uint32_t EleveCompterPunitionsHorsExclusions(double de, double a) {
    const uint32_t exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
    // When no nature of that kind exists there is nothing to leave out, and the plain count is the
    // right answer.
    if (exclusion == 0) return EleveCompterPunitions(de, a);
    return CompterElevePunition(ElevePointePunition(), de, a, exclusion);
}

uint32_t ClasseCompterPunitions(double de, double a) {
    TTableStockage* classes = UniteClasses().Table();
    if (!T_Punition() || !classes || !TE_Punition()) return 0;
    std::vector<uint32_t> liste = ElevesDeClasseEntreDates(StockageNumeroRecordCourant(classes), de, a);
    // A pupil may appear more than once in the list, and his punishments would then be added each
    // time. Sorting puts equal numbers side by side, as std::unique requires: 7, 3, 7 becomes 3,
    // 7.
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    uint32_t n = 0;
    // The dates apply to the punishments, not to the pupil's time in the class: everything he
    // received between de and a is counted once he is in the list.
    for (uint32_t eleve : liste) n += CompterElevePunition(eleve, de, a, 0);
    return n;
}

bool NaturePunitionEstUtilisee() {
    const uint32_t nature = NumeroCourantDe(TN());
    return nature != 0 && T_Punition() && !Selon([=] { return C_Punition().Nature == nature; }).empty();
}

bool NaturePunitionEstProtegee() {
    if (!TN() || NumeroCourantDe(TN()) == 0) return false;
    // Considers the current nature, so the veto in InitialiserPunitions first positions on the
    // nature about to be deleted.
    return NaturePunitionEstUtilisee() || NaturePunitionEstParDefaut(NaturePunitionCourante());
}

bool LieuDossierEstUtilise() {
    const uint32_t lieu = NumeroCourantDe(UniteLieuxDossier().Table());
    return lieu != 0 && T_Punition() && !Selon([=] { return C_Punition().Lieu == lieu; }).empty();
}

// Builds the unit, connects the neighbours, then subscribes to events. The unit and the neighbours
// come first because the subscribed functions use them. The name "Punitions" is the one
// FinaliserPunitions passes to withdraw the subscriptions, so a new subscription has to use it
// too.
void InitialiserPunitions() {
    ConstruireUnite(UnitePunition, DescriptionPunitions());
    ElevesPunition_ = VoisineParTag(".ELE");
    NaturesPunition_ = VoisineParTag(".NAP");
    AgentsPunition_ = VoisineParTag(".AGE");
    ProfesseursPunition_ = VoisineParTag(".PRO");
    ObjetsPunition_ = VoisineParTag(".ODO");
    LieuxPunition_ = VoisineParTag(".LDO");
    LettresPunition_ = VoisineParTag(".LTY");
    SMSTypesPunition_ = VoisineParTag(".STY");
    MatieresPunition_ = VoisineParTag(".MAT");
    AbonnerSuppressionEleve("Punitions", CascadeEleve::Punitions, SupprimerPunitionsDe);
    AbonnerCompteEleve("Punitions", DonneeEleve::Punitions, [](uint32_t eleve, double de, double a) {
        return CompterElevePunition(eleve, de, a, 0);
    });
    // A nature in use or a default one, a place in use, is not deleted; a teacher's deletion takes
    // him out of the punishments he asked or supervised.
    EvenementsDe(".NAP").AbonnerVeto("Punitions", [](uint32_t numero) -> std::optional<std::string> {
        // An empty result lets the deletion go on, while a text, here a message key, refuses it.
        std::optional<std::string> refus;
        SurEnregistrement(UniteNaturesPunition(), numero, [&] {
            if (NaturePunitionEstProtegee()) refus = "EcnParametreDossierNaturePunitionUtilisee";
        });
        return refus;
    });
    EvenementsDe(".LDO").AbonnerVeto("Punitions", [](uint32_t numero) -> std::optional<std::string> {
        std::optional<std::string> refus;
        SurEnregistrement(UniteLieuxDossier(), numero, [&] {
            if (LieuDossierEstUtilise()) refus = "TvlAffInfosEleveRespSupImp";
        });
        return refus;
    });
    EvenementsDe(".PRO").AbonnerAvantSuppression("Punitions", [](uint32_t) { ProfesseurOterDesPunitions(); });
    // an exclusion's subject deleted: the exclusion stays, without a subject, as the stored file reads it
    EvenementsDe(".MAT").AbonnerSuppression("Punitions", [](uint32_t matiere) {
        if (!T_Punition() || matiere == 0) return;
        // Rewriting the exclusions moves the current record, so the position is kept for whoever
        // was working on the table when the subject was deleted.
        TPositionSauvee position(T_Punition());
        for (uint32_t n : Selon([=] { return C_Punition().Matiere == matiere; })) {
            if (!StockageAllerAuRecord(T_Punition(), n)) continue;
            Punition r = C_Punition();
            r.Matiere = 0;
            PunitionModifier(r);
        }
    });
}

void FinaliserPunitions() {
    // Subscriptions are withdrawn before the unit is released, so that no event is delivered to
    // these functions once the table is gone.
    EvenementsEnregistrements.Desabonner("Punitions");
    UnitePunition.reset();
}

} // namespace tvl
