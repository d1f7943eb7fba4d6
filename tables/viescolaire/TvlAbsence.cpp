/*
 * Keeps the pupils' absences: reading and writing their disk records, creating, changing and
 * deleting them, walking them by pupil, class or group, and wording their periods. An absence runs
 * from a first to a last place of the hour grid, both included, or has an open end. Most functions
 * work on the current absence or the current pupil, so the caller moves that cursor first. Changes
 * go through the shared event family, which is handed a command code, and a changed span has its
 * report-card half-days counted again. InitialiserAbsences sets up the table and the links to
 * other modules before the rest can be used.
 */
#include "tables/viescolaire/TvlAbsence.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/EcritureFusionnee.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/viescolaire/ElevesDuProfesseur.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/CrochetsTables.h"
#include "tables/emploidutemps/SeancesLecon.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/FamilleEvenementsEleve.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

constexpr int kNumeroTableAbsence = 61;
constexpr int kEmplacementCompteurAbsence = 60;
// Stands in PlaceFin while the absence has no end. It is a marker, not a place, so overlaps, dates
// and texts take their end from AbsenceDonnerPlaceFin instead of the field.
constexpr uint32_t kOuverte = kPlaceOuverte;
constexpr uint32_t kIndexEleveDebutAbsence = 2, kIndexFinAbsence = 3, kIndexCleAbsence = 4;

using Ev_Absence = FamilleEvenementsEleve<Absence>;
// Short names for the family's table, current record and current number. The functions below test
// for a null table and for number 0, no current absence, before they write.
constexpr auto T_Absence = Ev_Absence::T;
constexpr auto C_Absence = Ev_Absence::Courant;
constexpr auto Numero_Absence = Ev_Absence::Numero;

// Builds the key that sorts ahead of all of a pupil's absences: place 0 is the lowest unsigned
// start, so a search from it in the pupil and start index meets his first one.
void CleAvantEleveAbsence(Absence& r, uint32_t eleve) {
    r.Eleve = eleve;
    r.PlaceDebut = 0;
}

// ---------------------------------------------------------------- disk layouts

// A record as every layout gives it, idents not yet turned into record numbers.
struct Lu_Absence {
    // The defaults are what a layout too old to hold a field hands on, so a reader fills only what
    // its bytes contain.
    uint32_t Ident = 0, Debut = 0, Fin = 0, Eleve = 0, Motif = 0;
    int32_t DJ = 0;
    uint8_t Sante = 0, Recevable = 0, Hors = 0, Regle = 0;
    uint32_t Lettre = 0, LettreEntreprise = 0;
    double Echeance = 0;
    uint8_t Selection = 0, SelectionEntreprise = 0;
    uint32_t SMS = 0;
    uint8_t SelectionSMS = 0;
    const uint8_t* Code = nullptr; // length byte and 8 characters
    uint32_t Professeur = 0;
};

// The first 24 bytes are the same in every layout; the readers differ only from offset 24 on.
Lu_Absence SixChamps(const uint8_t* d) {
    Lu_Absence l;
    l.Ident = LireU32(d);
    l.Debut = LireU32(d + 4);
    l.Fin = LireU32(d + 8);
    l.Eleve = LireU32(d + 12);
    l.Motif = LireU32(d + 16);
    l.DJ = static_cast<int32_t>(LireU32(d + 20));
    return l;
}

// Files hold idents, while memory holds record numbers. The pupils, reasons, letters, SMS types
// and teachers must therefore be loaded before the absences, or their idents could not be found.
bool VersMemoireAbsence(const Lu_Absence& l, void* m) {
    auto& r = *static_cast<Absence*>(m);
    r.Ident = l.Ident;
    r.PlaceDebut = l.Debut;
    r.PlaceFin = l.Fin;
    r.Eleve = NumeroDepuisIdentLu(Ev_Absence::Eleves(), l.Eleve);
    r.Motif = NumeroDepuisIdentLu(Ev_Absence::Motifs(), l.Motif);
    r.DJBulletin = l.DJ;
    r.CauseSante = l.Sante;
    r.Recevable = l.Recevable;
    r.HorsEtablissement = l.Hors;
    r.Regle = l.Regle;
    r.LettreType = NumeroDepuisIdentLu(Ev_Absence::Lettres(), l.Lettre);
    r.LettreTypeEntreprise = NumeroDepuisIdentLu(Ev_Absence::Lettres(), l.LettreEntreprise);
    r.DateEcheance = l.Echeance;
    r.Selection = l.Selection;
    r.SelectionEntreprise = l.SelectionEntreprise;
    r.SMSType = NumeroDepuisIdentLu(Ev_Absence::SMSTypes(), l.SMS);
    r.SelectionSMS = l.SelectionSMS;
    // Layouts without an establishment code leave the pointer null, and the record then gets an
    // empty code.
    if (l.Code)
        r.CodeEtablissement.Lire(l.Code);
    else
        r.CodeEtablissement.Affecter("");
    r.Professeur = NumeroDepuisIdentLu(Ev_Absence::Professeurs(), l.Professeur);
    return true;
}

// The single-file base, by version.
Lu_Absence Base28(const uint8_t* d) {
    Lu_Absence l = SixChamps(d);
    l.Sante = d[24];
    // A single byte feeds both flags here; layouts that keep them apart read two.
    l.Recevable = l.Hors = d[26];
    return l;
}
Lu_Absence Base32(const uint8_t* d) {
    Lu_Absence l = Base28(d);
    l.Regle = d[28];
    return l;
}
// Each of these readers calls the one before it and adds the fields that came after, so changing
// an offset in one changes the later ones too.
Lu_Absence Base56(const uint8_t* d) {
    Lu_Absence l = Base32(d);
    l.Lettre = LireU32(d + 32);
    l.Echeance = LireDouble(d + 40);
    l.Selection = d[48];
    return l;
}
Lu_Absence Base64Sms(const uint8_t* d) {
    Lu_Absence l = Base56(d);
    l.SMS = LireU32(d + 52);
    return l;
}
// Starts again from the common fields because everything from offset 25 on has moved. It is as
// long as the layout before it, 64 bytes, so the version and not the size tells them apart.
Lu_Absence Base64Code(const uint8_t* d) {
    Lu_Absence l = SixChamps(d);
    l.Sante = d[24];
    l.Recevable = l.Hors = d[25];
    l.Regle = d[27];
    l.Lettre = LireU32(d + 28);
    l.Echeance = LireDouble(d + 32);
    l.Selection = d[40];
    l.SMS = LireU32(d + 44);
    // Points into the bytes being read, without a copy; it is used at once by VersMemoireAbsence,
    // while those bytes still exist.
    l.Code = d + 49;
    return l;
}
// The mirror of Coder_Absence: an offset changed in one must change in the other, and files
// already written need a layout entry of their own.
Lu_Absence Courant72Absence(const uint8_t* d) {
    Lu_Absence l = SixChamps(d);
    l.Sante = d[24];
    l.Recevable = d[25];
    l.Hors = d[26];
    l.Regle = d[27];
    l.Lettre = LireU32(d + 28);
    l.Echeance = LireDouble(d + 32);
    l.Selection = d[40];
    l.SMS = LireU32(d + 44);
    l.SelectionSMS = d[48];
    l.Code = d + 49;
    l.Professeur = LireU32(d + 60);
    l.LettreEntreprise = LireU32(d + 64);
    l.SelectionEntreprise = d[68];
    return l;
}

// The per-table files read the flags one by one.
Lu_Absence Table32(const uint8_t* d) {
    Lu_Absence l = SixChamps(d);
    l.Sante = d[24];
    l.Recevable = d[26];
    l.Hors = d[27];
    l.Regle = d[28];
    return l;
}
Lu_Absence Table56(const uint8_t* d) {
    Lu_Absence l = Table32(d);
    l.Lettre = LireU32(d + 32);
    return l;
}
Lu_Absence Table64Sms(const uint8_t* d) {
    Lu_Absence l = Table56(d);
    l.SMS = LireU32(d + 52);
    l.SelectionSMS = d[56];
    return l;
}
Lu_Absence Table64Code(const uint8_t* d) {
    Lu_Absence l = Courant72Absence(d);
    l.Professeur = 0;
    l.LettreEntreprise = 0;
    l.SelectionEntreprise = 0;
    return l;
}

// Turns a layout reader into a decoder with the signature the table description expects. The
// reader is a template argument, so each layout gets its own plain function to point to.
template <Lu_Absence (*Lire)(const uint8_t*)>
bool Decoder_Absence(const uint8_t* d, void* m, const DescriptionTable&) {
    return VersMemoireAbsence(Lire(d), m);
}

void Coder_Absence(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Absence*>(m);
    // Clears the gaps between fields, such as bytes 29 to 31 of no flag, or 41 to 43, so that
    // equal records give equal bytes.
    std::memset(d, 0, kTailleAbsence);
    EcrireU32(r.Ident, d);
    EcrireU32(r.PlaceDebut, d + 4);
    EcrireU32(r.PlaceFin, d + 8);
    // References go out as idents, since a record number has meaning only in the base that holds
    // it.
    EcrireU32(IdentPourDisque(Ev_Absence::Eleves(), r.Eleve), d + 12);
    EcrireU32(IdentPourDisque(Ev_Absence::Motifs(), r.Motif), d + 16);
    EcrireU32(static_cast<uint32_t>(r.DJBulletin), d + 20);
    d[24] = r.CauseSante;
    d[25] = r.Recevable;
    d[26] = r.HorsEtablissement;
    d[27] = r.Regle;
    EcrireU32(IdentPourDisque(Ev_Absence::Lettres(), r.LettreType), d + 28);
    EcrireDouble(r.DateEcheance, d + 32);
    d[40] = r.Selection;
    EcrireU32(IdentPourDisque(Ev_Absence::SMSTypes(), r.SMSType), d + 44);
    d[48] = r.SelectionSMS;
    r.CodeEtablissement.Ecrire(d + 49);
    EcrireU32(IdentPourDisque(Ev_Absence::Professeurs(), r.Professeur), d + 60);
    EcrireU32(IdentPourDisque(Ev_Absence::Lettres(), r.LettreTypeEntreprise), d + 64);
    d[68] = r.SelectionEntreprise;
}

// A new absence counts as spent outside the school until a reason says otherwise, in line with the
// defaults of DefautsMotif.
void InitialiserChampsAbsence(void* m) { static_cast<Absence*>(m)->HorsEtablissement = 1; }

void DefinirIndexAbsence(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Absence>(t);
    // Unique on pupil and start: the store refuses a second absence of a pupil from the same
    // place, and creation relies on that refusal. The index on the end allows duplicates.
    StockageDefinirIndex(t, kIndexEleveDebutAbsence, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveDebutAbsence, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDebutAbsence, 2, &b.PlaceDebut, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexFinAbsence, 1, false);
    StockageDefinirPartieCle(t, kIndexFinAbsence, 1, &b.PlaceFin, 4, ComparerCardinal);
}

// ---------------------------------------------------------------- references

// What a reason brings to its absences.
struct DefautsMotif {
    uint8_t Sante = 0, Recevable = 0, Hors = 1;
    uint32_t Lettre = 0, SMS = 0;
    bool Dispense = false;
};

// The reason's values; False when the reason does not exist.
bool LireMotifAbsence(uint32_t motif, DefautsMotif& d) {
    // The values are reset before anything is checked, so after a False they are those of an
    // absence without reason.
    d = {};
    TTableStockage* t = UniteMotifsAbsence().Table();
    if (motif == 0 || !t) return false;
    // Reading the reason must not change which reason the caller has current.
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, motif)) return false;
    const MotifAbsence& m = MotifAbsenceCourant();
    d.Sante = m.CauseSante;
    d.Recevable = m.Recevable;
    d.Hors = m.HorsEtablissement;
    d.Lettre = m.LettreType;
    d.SMS = m.SMSType;
    d.Dispense = m.Dispense != 0;
    return true;
}

// ---------------------------------------------------------------- walks

// ---------------------------------------------------------------- changes

} // namespace

// Gathers what the store needs to know about an absence. A new stored field has to be added to the
// declared fields, to the coder and to a new layout entry with its own size and version.
DescriptionTable DescriptionAbsences() {
    DescriptionTable d;
    DecrireEnregistrement<Absence>(d);
    DeclarerChampsTable(".ABE", ChampsDe<Absence>(&Absence::PlaceDebut, &Absence::PlaceFin, &Absence::Eleve, &Absence::Motif, &Absence::DJBulletin,
                                 &Absence::CauseSante, &Absence::Recevable, &Absence::HorsEtablissement, &Absence::Regle,
                                 &Absence::LettreType, &Absence::LettreTypeEntreprise, &Absence::DateEcheance, &Absence::Selection,
                                 &Absence::SelectionEntreprise, &Absence::SMSType, &Absence::SelectionSMS,
                                 &Absence::CodeEtablissement, &Absence::Professeur));
    DeclarerDesignationTable(
        ".ABE",
        [](const void* m) { return Designation("TvlDesignationAbsence", DesignerEleve(static_cast<const Absence*>(m)->Eleve)); },
        {LibelleDe(&Absence::PlaceDebut, "TvlChampDebut"), LibelleDe(&Absence::PlaceFin, "TvlChampFin"),
         LibelleDe(&Absence::Motif, "TvlChampMotif"), LibelleDe(&Absence::Regle, "TvlChampRegle")});
    d.Tag = ".ABE";
    // a teacher marks only the pupils she teaches, whatever screen writes the absence
    d.EcriturePermise = [](const void* m) {
        // The first place alone decides; the end of the absence is not looked at.
        const auto& a = *static_cast<const Absence*>(m);
        return ElevePermisALaPlace(a.Eleve, a.PlaceDebut);
    };
    d.NumeroTable = kNumeroTableAbsence;
    d.EmplacementCompteur = kEmplacementCompteurAbsence;
    d.OctetCommande = 0x41;
    d.TailleDisque = kTailleAbsence;
    // Each entry gives the version a layout starts from, its size and its decoder, in rising
    // order. The last one has the size that Coder_Absence writes.
    d.Dispositions = {{{0, 0, 0, 0}, 32, Decoder_Absence<Table32>},
                      {{5, 0, 1, 0}, 56, Decoder_Absence<Table56>},
                      {{5, 0, 3, 0}, 64, Decoder_Absence<Table64Sms>},
                      {{6, 0, 0, 0}, 64, Decoder_Absence<Table64Code>},
                      {{9, 0, 0, 0}, kTailleAbsence, Decoder_Absence<Courant72Absence>}};
    d.DispositionsBase = {{{0, 0, 0, 0}, 28, Decoder_Absence<Base28>},
                          {{4, 0, 0, 0}, 32, Decoder_Absence<Base32>},
                          {{5, 0, 1, 0}, 56, Decoder_Absence<Base56>},
                          {{5, 0, 3, 0}, 64, Decoder_Absence<Base64Sms>},
                          {{6, 0, 0, 0}, 64, Decoder_Absence<Base64Code>},
                          {{9, 0, 0, 0}, kTailleAbsence, Decoder_Absence<Courant72Absence>}};
    d.Coder = Coder_Absence;
    d.CoderBase = Coder_Absence;
    d.TailleBase = kTailleAbsence;
    d.InitialiserChamps = InitialiserChampsAbsence;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexAbsence;
    d.IndexCleFichier = kIndexCleAbsence;
    // A teacher's marks file brings no absence to keep.
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteAbsences() { return Ev_Absence::Unite(); }
Absence& AbsenceCourante() { return Ev_Absence::Courant(); }
TVL_DEFINIR_FAMILLE(Absences, Ev_Absence::Unite())
void AbsenceInitialiserEnregistrement(Absence& r) { Ev_Absence::Unite().InitialiserEnregistrement(&r); }
bool AbsencesTrouverParCle(uint32_t cle) { return Ev_Absence::TrouverParCle(cle); }
uint32_t AbsencesNombre() { return Ev_Absence::Nombre(); }
void AbsencesRecalerDernierIdent() { Ev_Absence::RecalerDernierIdent(); }

// ---------------------------------------------------------------- creation

bool AbsenceCreer(uint32_t eleve, uint32_t motif, uint32_t placeDebut, uint32_t placeFin, uint32_t professeur) {
    Absence r;
    AbsenceInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.Motif = motif;
    r.PlaceDebut = placeDebut;
    r.PlaceFin = placeFin;
    r.Professeur = professeur;
    // Asks AbsenceCreerEnregistrement to count the half-days once the record exists.
    r.DJBulletin = -1;
    return AbsenceCreerEnregistrement(r, true);
}

bool AbsenceCreerEnregistrement(const Absence& modele, bool defautsMotif) {
    if (!T_Absence()) return false;
    // the pupil as this station held him before the bracket takes the other stations' changes in
    const std::optional<Eleve> eleveAvant = LireEnregistrement<Eleve>(modele.Eleve);
    TCommandeEnCours cmd(CM_CREER_ABSENCE);
    TCrochetTable crochet;
    // Worked on as a copy, because the reason's defaults are written into it and the model belongs
    // to the caller.
    Absence r = modele;
    DefautsMotif m;
    // Read inside the bracket. A reason that does not exist refuses the creation, while reason 0
    // is accepted and handled further down.
    if (r.Motif != 0 && !LireMotifAbsence(r.Motif, m)) return false;
    if (eleveAvant) {
        const std::optional<Eleve> eleve = LireEnregistrement<Eleve>(r.Eleve);
        // A record number can come to hold another pupil after a deletion, so the ident is
        // compared too: same number with another ident means that the pupil meant is gone.
        if (!eleve || eleve->Ident != eleveAvant->Ident) {
            // deleted on another station meanwhile: said, nothing made for another pupil
            ControlesDonnees.AfficherMessage(TraduireCle("TvlAbsenceEleveSupprimeAutrePoste"), {});
            return false;
        }
    }
    // Catches a number that matched no pupil from the start, which the comparison above passes
    // over.
    if (!EnregistrementExiste(UniteEleves(), r.Eleve)) return false;
    if (r.Motif != 0) {
        if (defautsMotif) {
            r.CauseSante = m.Sante;
            r.Recevable = m.Recevable;
            r.HorsEtablissement = m.Hors;
            r.LettreType = m.Lettre;
            // The due date follows the letter: 1.0 when there is one, 0.0 when there is none.
            r.DateEcheance = r.LettreType != 0 ? 1.0 : 0.0;
            if (Ev_Absence::EleveAccepteSMS(r.Eleve)) r.SMSType = m.SMS;
            // With automatic settlement a receivable absence is settled at once, and any other
            // starts unsettled.
            if (AdministrationDonnees.ReglementAbsenceAuto()) r.Regle = r.Recevable;
        }
    } else {
        // Without a reason, the letter and the SMS type come from the administration's parameters.
        // A parameter that gives 0 leaves what the model held.
        if (const uint32_t lettre = Ev_Absence::NumeroParametre(Ev_Absence::Lettres(), AdministrationDonnees.LettreTypeAbsenceDeMotifInconnu())) r.LettreType = lettre;
        r.DateEcheance = r.LettreType != 0 ? 1.0 : 0.0;
        if (Ev_Absence::EleveAccepteSMS(r.Eleve))
            if (const uint32_t sms = Ev_Absence::NumeroParametre(Ev_Absence::SMSTypes(), AdministrationDonnees.SMSTypeAbsenceDeMotifInconnu())) r.SMSType = sms;
    }
    // The unit gives the number back when the store refuses the record (a second start of the pupil).
    if (!Ev_Absence::Unite().Creer(&r, CM_CREER_ABSENCE)) return false;
    // Noted now because the steps after it may move the cursor; the caller must find the new
    // absence current on return.
    const uint32_t n = Numero_Absence();
    // Only now is the new record the current one, which the count reads. The creation's own
    // command code is used again, so this second write belongs to the same action.
    if (C_Absence().DJBulletin == -1) Ev_Absence::Changer(CM_CREER_ABSENCE, &Absence::DJBulletin, AbsenceCalculerDJBulletin());
    CreerSuiviAbsence();
    StockageAllerAuRecord(T_Absence(), n);
    return true;
}

// ---------------------------------------------------------------- fields

namespace {
// The report-card half-days the image's span counts, reckoned on the image as the record will hold
// it (the buffer put back after): an open absence keeps its raw ones.
int32_t DJBulletinDeLImage(const Absence& image) {
    // The counting functions take no argument and read the current record, so the image is lent to
    // the buffer for the time of the count.
    const Absence avant = C_Absence();
    C_Absence() = image;
    // Half-days are kept in hundredths: 1.5 counted on an open absence becomes 150.
    const int32_t dj = image.PlaceFin == kOuverte ? int32_t(AbsenceCompterDJHorsDispenses() * 100) : AbsenceCalculerDJBulletin();
    // Put back before returning, so that the caller's Modifier still finds the stored values in
    // the buffer and not the new ones.
    C_Absence() = avant;
    return dj;
}
} // namespace

// With an unchanged span the image is written as given, its half-days included, so a value set by
// hand survives a change to another field.
bool AbsenceModifier(const Absence& r) {
    if (!T_Absence() || Numero_Absence() == 0) return false;
    // a new span counts its own half-days, whatever the image brought
    if (r.PlaceDebut == C_Absence().PlaceDebut && r.PlaceFin == C_Absence().PlaceFin) return Ev_Absence::Unite().Modifier(&r, CM_MODIFIER_ABSENCE);
    Absence image = r;
    image.DJBulletin = DJBulletinDeLImage(image);
    return Ev_Absence::Unite().Modifier(&image, CM_MODIFIER_ABSENCE);
}

// Goes through a full image rather than a single field, because the half-days depend on the end
// and must change in the same write. Passing kPlaceOuverte opens the absence again.
bool AbsenceModifierPlaceFin(uint32_t fin) {
    if (!T_Absence() || Numero_Absence() == 0) return false;
    Absence image = C_Absence();
    image.PlaceFin = fin;
    image.DJBulletin = DJBulletinDeLImage(image);
    return Ev_Absence::Unite().Modifier(&image, CM_MODIFIER_PLACEFIN_ABSENCE);
}

bool AbsenceModifierMotif(uint32_t motif, bool fusionner) {
    if (!T_Absence() || Numero_Absence() == 0) return false;
    DefautsMotif m;
    // An unknown reason changes nothing; reason 0 is allowed and removes the reason.
    if (motif != 0 && !LireMotifAbsence(motif, m)) return false;
    // All that the reason brings is prepared in one image and written once, so no reader finds the
    // new reason beside the old flags.
    Absence image = C_Absence();
    image.Motif = motif;
    if (motif != 0) {
        image.CauseSante = m.Sante;
        image.Recevable = m.Recevable;
        image.HorsEtablissement = m.Hors;
        image.LettreType = m.Lettre;
        image.DateEcheance = m.Lettre != 0 ? 1.0 : 0.0;
        // A reason that is an exemption counts no half-days; with another reason the value already
        // there is kept.
        if (m.Dispense) image.DJBulletin = 0;
        image.SMSType = m.SMS;
        if (AdministrationDonnees.ReglementAbsenceAuto()) image.Regle = m.Recevable;
    } else {
        image.DateEcheance = 0.0;
    }
    const bool ok = Ev_Absence::Unite().Modifier(&image, CM_MODIFIER_MOTIFABSENCE_ABSENCE);
    if (ok && fusionner) {
        // The number is kept because merging walks the pupil's absences and moves the cursor.
        const uint32_t n = Numero_Absence();
        EleveFusionnerAbsences(image.Eleve);
        // The absence may have been merged into the one before it.
        StockageAllerAuRecord(T_Absence(), n);
    }
    return ok;
}

// The value is in hundredths and stored as given: 150 is one and a half half-days. Like the
// setters after it, this one acts on the current absence.
bool AbsenceModifierDJBulletin(int32_t centiemes) { return Ev_Absence::Changer(CM_MODIFIER_DJBULL_ABSENCE, &Absence::DJBulletin, centiemes); }
bool AbsenceModifierCauseSante(bool v) { return Ev_Absence::Changer(CM_MODIFIER_CAUSESANTE_ABSENCE, &Absence::CauseSante, Ev_Absence::Octet(v)); }
bool AbsenceModifierRecevabilite(bool v) { return Ev_Absence::Changer(CM_MODIFIER_RECEVABILITE_ABSENCE, &Absence::Recevable, Ev_Absence::Octet(v)); }
bool AbsenceModifierHorsEtablissement(bool v) { return Ev_Absence::Changer(CM_MODIFIER_HORSETAB_ABSENCE, &Absence::HorsEtablissement, Ev_Absence::Octet(v)); }
bool AbsenceModifierReglement(bool v) { return Ev_Absence::Changer(CM_MODIFIER_REGLEMENT_ABSENCE, &Absence::Regle, Ev_Absence::Octet(v)); }
bool AbsenceModifierLettreType(uint32_t lettre) { return Ev_Absence::ModifierLettreType(CM_MODIFIER_LETTRE_TYPE_ABSENCE, lettre); }
bool AbsenceModifierLettreTypeEntreprise(uint32_t lettre) {
    return Ev_Absence::ModifierLettreTypeEntreprise(CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_ABSENCE, lettre);
}
bool AbsenceModifierSMSType(uint32_t smsType) { return Ev_Absence::ModifierSMSType(CM_MODIFIER_SMSTYPE_ABSENCE, smsType); }
bool AbsenceModifierDateEcheance(double date) { return Ev_Absence::Changer(CM_MODIFIER_DATE_ECHEANCE_ABSENCE, &Absence::DateEcheance, date); }
bool AbsenceModifierSelection(bool v) { return Ev_Absence::Changer(CM_MODIFIER_SELECTION_ABSENCE, &Absence::Selection, Ev_Absence::Octet(v)); }
bool AbsenceModifierSelectionSMS(bool v) { return Ev_Absence::Changer(CM_MODIFIER_SELECTION_SMS_ABSENCE, &Absence::SelectionSMS, Ev_Absence::Octet(v)); }
bool AbsenceModifierPublipostage(uint32_t lettre, bool selection, double echeance) {
    return Ev_Absence::ModifierPublipostage(CM_MODIFIER_ABSENCE_PUBLIPOSTAGE, lettre, selection, echeance);
}

// Each change also merges the pupil's absences, so one of the set may be absorbed into its
// neighbour while the set is still being handled.
void AbsencesModifierMotifDuTableau(LongSet& a, uint32_t motif) {
    Ev_Absence::ChangerReferenceEnsemble(CM_MODIFIER_MOTIF_ABSENCES_DU_TABLEAU, Ev_Absence::Motifs(), a, motif,
                                 [](uint32_t m) { return AbsenceModifierMotif(m, true); });
}
void AbsencesModifierReglementDuTableau(LongSet& a, bool v) {
    Ev_Absence::ChangerEnsemble(CM_MODIFIER_REGLEMENT_ABSENCES_DU_TABLEAU, a, [=] { return AbsenceModifierReglement(v); });
}
void AbsencesModifierRecevabiliteDuTableau(LongSet& a, bool v) {
    Ev_Absence::ChangerEnsemble(CM_MODIFIER_RECEVABILITE_ABSENCES_DU_TABLEAU, a, [=] { return AbsenceModifierRecevabilite(v); });
}
void AbsencesModifierLettreTypeDuTableau(LongSet& a, uint32_t lettre) {
    Ev_Absence::ChangerReferenceEnsemble(CM_MODIFIER_LETTRE_TYPE_ABSENCES_DU_TABLEAU, Ev_Absence::Lettres(), a, lettre, AbsenceModifierLettreType);
}
void AbsencesModifierLettreTypeEntrepriseDuTableau(LongSet& a, uint32_t lettre) {
    Ev_Absence::ChangerReferenceEnsemble(CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_ABSENCES_DU_TABLEAU, Ev_Absence::Lettres(), a, lettre,
                                 AbsenceModifierLettreTypeEntreprise);
}
void AbsencesModifierSMSTypeDuTableau(LongSet& a, uint32_t smsType) {
    Ev_Absence::ChangerReferenceEnsemble(CM_MODIFIER_SMSTYPE_ABSENCES_DU_TABLEAU, Ev_Absence::SMSTypes(), a, smsType, AbsenceModifierSMSType);
}
void AbsencesModifierDateEcheanceDuTableau(LongSet& a, double date) {
    Ev_Absence::ChangerEnsemble(CM_MODIFIER_DATE_ECHEANCE_ABSENCES_DU_TABLEAU, a, [=] { return AbsenceModifierDateEcheance(date); });
}
void AbsencesModifierSelectionDuTableau(LongSet& a, bool v) {
    Ev_Absence::ChangerEnsembleSansCompteur(CM_MODIFIER_SELECTION_ABSENCES_DU_TABLEAU, a, [=] { return AbsenceModifierSelection(v); });
}
void AbsencesModifierSelectionSMSDuTableau(LongSet& a, bool v) {
    Ev_Absence::ChangerEnsemble(CM_MODIFIER_SELECTION_SMS_ABSENCES_DU_TABLEAU, a, [=] { return AbsenceModifierSelectionSMS(v); });
}

void AbsencesRecalculerDJBulletinDuTableau(LongSet& a, bool brut) {
    Ev_Absence::ChangerEnsemble(CM_MODIFIER_DJBULLETIN_ABSENCES_DU_TABLEAU, a, [=] {
        // The raw count is in half-days and is brought to hundredths here, any smaller fraction
        // being cut off; the calculated count is stored as it comes.
        AbsenceModifierDJBulletin(brut ? int32_t(AbsenceCompterDJHorsDispenses() * 100) : AbsenceCompterDJCalculees());
        return true;
    });
}

void AbsencesRecalculerDJBulletin(bool brut) {
    // The numbers are collected first so that the whole table goes through the same path as a
    // selection. The set owns its array and is freed at the end.
    LongSet tous{};
    for (uint32_t n : Ev_Absence::Tous()) LongSetAjouter(n, tous);
    AbsencesRecalculerDJBulletinDuTableau(tous, brut);
    LongSetLiberer(tous);
}

// ---------------------------------------------------------------- deletion

bool AbsenceSupprimer() {
    // The follow-ups attached to the absence are removed along with it, which keeps them from
    // pointing to a record that is gone.
    return Ev_Absence::Supprimer(CM_SUPPRIMER_ABSENCE, SupprimerSuivisAbsence);
}

bool AbsencesSupprimerParNumero(uint32_t numero) { return Ev_Absence::SupprimerParNumero(numero, AbsenceSupprimer); }

void AbsencesSupprimerDuTableau(LongSet& a) { SupprimerEnsembleUnite(Ev_Absence::Unite(), CM_SUPPRIMER_ABSENCES_DU_TABLEAU, a, AbsencesSupprimerParNumero); }

// Deletes while walking: this works because the walk follows a list of numbers drawn up beforehand
// and not the index being changed. The callback's False makes it go on to the next absence.
void EleveSupprimerAbsences() {
    EleveParcourirAbsences(
        [](void*) {
            AbsenceSupprimer();
            return false;
        },
        nullptr);
}

// ---------------------------------------------------------------- walks and finders

bool AbsencesParcourir(RappelAbsence rappel, void* donnees) {
    return Ev_Absence::Visiter(Ev_Absence::Tous(), rappel, donnees, [] { return true; });
}

bool EleveParcourirAbsences(RappelAbsence rappel, void* donnees) {
    return Ev_Absence::Visiter(Ev_Absence::DeLEleve(Ev_Absence::EleveCourant()), rappel, donnees, [] { return true; });
}

bool EleveParcourirAbsencesEntrePlaces(RappelAbsence rappel, void* donnees, uint32_t de, uint32_t a) {
    return Ev_Absence::Visiter(Ev_Absence::DeLEleve(Ev_Absence::EleveCourant()), rappel, donnees, [=] {
        // Two spans overlap when the later start is not after the earlier end, bounds included. An
        // absence from 10 to 14 meets 14 to 20, since 14 <= 14, but not 15 to 20, since 15 > 14.
        return std::max(C_Absence().PlaceDebut, de) <= std::min(a, AbsenceDonnerPlaceFin());
    });
}

bool EleveParcourirAbsencesDuJour(RappelAbsence rappel, void* donnees, double date) {
    return Ev_Absence::VisiterEleveDuJour(rappel, donnees, date, &Absence::PlaceDebut);
}

bool EleveTronquerAbsencesApresDate(uint32_t eleve, double date) {
    uint32_t premiere = 0;
    const double p = PremiereDateAnneeRelations();
    // Dates outside the 364 days, 52 weeks, from the year's first date are refused, as is a date
    // that has no place on the grid.
    if (!T_Absence() || !Ev_Absence::TE() || date < p || date >= p + 364 || !EssayerConvertirDateEnPlace(date, premiere)) return false;
    // The last place of that day, so the day itself is kept: with 20 places a day and a first
    // place of 200, the limit is 219.
    const uint32_t derniere = premiere + uint32_t(PlacesParJourGrille()) - 1;
    TPositionSauvee pe(Ev_Absence::TE());
    if (!StockageAllerAuRecord(Ev_Absence::TE(), eleve)) return false;
    // One bracket around all the deletions and cuts, so that they make up a single update.
    TCrochetTable crochet;
    uint32_t limite = derniere;
    EleveParcourirAbsences(
        [](void* d) {
            const uint32_t limite = *static_cast<uint32_t*>(d);
            // An absence that starts after the limit goes entirely; one that starts before and
            // ends after is shortened to it, which counts its half-days again.
            if (C_Absence().PlaceDebut > limite) {
                AbsenceSupprimer();
            } else if (C_Absence().PlaceFin > limite) {
                AbsenceModifierPlaceFin(limite);
            }
            return false;
        },
        &limite);
    return true;
}

// Stops at the first absence that overlaps, which is enough for the answer.
bool EleveEstAbsentEntrePlaces(uint32_t de, uint32_t a) {
    return EleveParcourirAbsencesEntrePlaces([](void*) { return true; }, nullptr, de, a);
}

bool EleveAbsentSeancePrecedente(uint32_t eleve, uint32_t professeur, uint32_t cours, int32_t semaine) {
    uint32_t premiere = 0, derniere = 0;
    // Without an earlier session there is nothing to compare with, and the answer is False.
    if (!T_Absence() || !Ev_Absence::TE() || !SeancePrecedente(cours, professeur, semaine, premiere, derniere)) return false;
    TPositionSauvee pe(Ev_Absence::TE());
    return StockageAllerAuRecord(Ev_Absence::TE(), eleve) && EleveEstAbsentEntrePlaces(premiere, derniere);
}

namespace {
// Every absence of each pupil in turn, pupils in record-number order.
bool ParcourirAbsencesEleves(std::vector<uint32_t> eleves, RappelAbsence rappel, void* donnees) {
    if (!T_Absence() || !Ev_Absence::TE()) return false;
    // A pupil listed twice for the period would otherwise have his absences reported twice, and
    // counted twice by a caller that counts.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    TPositionSauvee pe(Ev_Absence::TE());
    for (uint32_t eleve : eleves) {
        // A number without a pupil any more is passed over; the others are still walked.
        if (!StockageAllerAuRecord(Ev_Absence::TE(), eleve)) continue;
        if (EleveParcourirAbsences(rappel, donnees)) return true;
    }
    return false;
}
} // namespace

// The dates choose the pupils who belonged to the class, not the absences: every absence of those
// pupils is handed to the callback, whatever its own date.
bool ClasseParcourirAbsences(RappelAbsence rappel, void* donnees, double de, double a) {
    const uint32_t classe = UniteClasses().Table() ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
    return ParcourirAbsencesEleves(ElevesDeClasseEntreDates(classe, de, a), rappel, donnees);
}

bool GroupeParcourirAbsences(RappelAbsence rappel, void* donnees, double de, double a) {
    std::vector<uint32_t> eleves;
    // As for a class, the dates apply to membership only.
    GroupeListerElevesEntreDates(eleves, de, a);
    return ParcourirAbsencesEleves(std::move(eleves), rappel, donnees);
}

uint32_t EleveDerniereAbsence() { return Ev_Absence::DernierDeLEleve(); }
uint32_t EleveDebutDerniereAbsence() { return Ev_Absence::PlaceDuDernierDeLEleve(&Absence::PlaceDebut); }

bool EleveAbsenceOuverte() {
    // The absences' cursor is not saved: after a True it stands on the open absence, which a
    // caller can then read or close.
    for (uint32_t n : Ev_Absence::DeLEleve(Ev_Absence::EleveCourant()))
        if (StockageAllerAuRecord(T_Absence(), n) && C_Absence().PlaceFin == kOuverte) return true;
    return false;
}

bool AbsenceEstOuverte() { return T_Absence() && Numero_Absence() != 0 && C_Absence().PlaceFin == kOuverte; }

bool MotifAbsenceEstUtilise(uint32_t motif) {
    return motif != 0 && Ev_Absence::PourChaque(Ev_Absence::Tous(), [=] { return C_Absence().Motif == motif; });
}

void AbsencesBornesDates(double& premiere, double& derniere) {
    // An empty table leaves 2^63 and 0, which the minimum and maximum taken over several tables
    // then ignore.
    premiere = 9223372036854775808.0;
    derniere = 0;
    Ev_Absence::PourChaque(Ev_Absence::Tous(), [&] {
        premiere = std::min(premiere, ConvertirPlaceEnDate(C_Absence().PlaceDebut));
        derniere = std::max(derniere, ConvertirPlaceEnDate(AbsenceDonnerPlaceFin()));
        return false;
    });
}

namespace {
// The slot within the day, from 0: with 20 places a day, place 47 gives 7. The grid must be set,
// since 0 places a day would divide by zero.
uint32_t Creneau(uint32_t place) { return place % uint32_t(PlacesParJourGrille()); }
} // namespace

std::string AbsenceTexteDateDePlace(uint32_t place) { return FormaterDateHeure("dd/mm", ConvertirPlaceEnDate(place)); }
std::string AbsenceTexteHeureDebutDePlace(uint32_t place) {
    std::string t;
    RecupererLibelleHeureDebut(int32_t(Creneau(place)), t);
    return t;
}
std::string AbsenceTexteHeureFinDePlace(uint32_t place) {
    // The boundary after the slot: the day's last place gives the end of the day.
    std::string t;
    RecupererLibelleHeureDebut(int32_t(Creneau(place)) + 1, t);
    return t;
}

std::string AbsenceTexteDateDebut() { return AbsenceTexteDateDePlace(C_Absence().PlaceDebut); }
std::string AbsenceTexteDateFin() { return AbsenceTexteDateDePlace(AbsenceDonnerPlaceFin()); }
std::string AbsenceTexteHeureDebut() { return AbsenceTexteHeureDebutDePlace(C_Absence().PlaceDebut); }
std::string AbsenceTexteHeureFin() { return AbsenceTexteHeureFinDePlace(AbsenceDonnerPlaceFin()); }

// A closed absence within one day gives the day once with its two hours; a longer one gives a day
// and an hour at each end. An open one stops after its start, even on the same day. `le` and `du`
// bring their own trailing space, so passing them empty leaves no gap.
std::string AbsenceTextePeriodeDePlaces(uint32_t debut, uint32_t fin, const std::string& le, const std::string& du) {
    const std::string jour = AbsenceTexteDateDePlace(debut), a = TraduireCle("EcnAffGrilleAbsRetEleveA");
    const bool ouverte = fin == kPlaceOuverte;
    if (!ouverte && jour == AbsenceTexteDateDePlace(fin))
        return le + jour + " " + TraduireCle("EcnAffGrilleAbsRetEleveDe") + " " + AbsenceTexteHeureDebutDePlace(debut) + " " + a + " " +
               AbsenceTexteHeureFinDePlace(fin);
    std::string t = du + jour + " " + a + " " + AbsenceTexteHeureDebutDePlace(debut);
    if (!ouverte)
        t += " " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " " + AbsenceTexteDateDePlace(fin) + " " + a + " " +
             AbsenceTexteHeureFinDePlace(fin);
    return t;
}

std::string AbsenceTextePeriode(bool motDeTete) {
    // The open marker is passed on as it is; an end taken from AbsenceDonnerPlaceFin would be
    // worded as if the pupil had come back.
    const uint32_t fin = AbsenceEstOuverte() ? kPlaceOuverte : AbsenceDonnerPlaceFin();
    const std::string le = motDeTete ? TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " : std::string();
    const std::string du = motDeTete ? TraduireCle("EcnAffGrilleAbsRetEleveDu") + " " : std::string();
    return AbsenceTextePeriodeDePlaces(C_Absence().PlaceDebut, fin, le, du);
}

bool SMSTypeUtiliseParAbsences(uint32_t smsType) { return Ev_Absence::SMSTypeUtilise(smsType); }

// ---------------------------------------------------------------- the reason's flags

namespace {
// The reason is read once, ahead of the walk, and an unknown reason or 0 changes nothing. Each
// absence that has it is current when `recopier` runs, so the field setters can be used there. The
// callback returns False so that the whole table is covered.
template <class F>
void RecopierMotif(uint32_t motif, F recopier) {
    DefautsMotif m;
    if (!LireMotifAbsence(motif, m)) return;
    Ev_Absence::PourChaque(Ev_Absence::Tous(), [&] {
        if (C_Absence().Motif == motif) recopier(m);
        return false;
    });
}
} // namespace

void AbsencesRecopierCauseSanteMotif(uint32_t motif) {
    RecopierMotif(motif, [](const DefautsMotif& m) { AbsenceModifierCauseSante(m.Sante != 0); });
}
void AbsencesRecopierRecevabiliteMotif(uint32_t motif) {
    RecopierMotif(motif, [](const DefautsMotif& m) { AbsenceModifierRecevabilite(m.Recevable != 0); });
}
void AbsencesRecopierHorsEtablissementMotif(uint32_t motif) {
    RecopierMotif(motif, [](const DefautsMotif& m) { AbsenceModifierHorsEtablissement(m.Hors != 0); });
}

void AbsencesRecopierIndicateursMotif() {
    Ev_Absence::PourChaque(Ev_Absence::Tous(), [] {
        DefautsMotif m;
        // An absence without a reason, or whose reason is gone, takes the defaults: no health
        // cause, not receivable, outside the school.
        if (C_Absence().Motif == 0 || !LireMotifAbsence(C_Absence().Motif, m)) m = DefautsMotif{};
        C_Absence().CauseSante = m.Sante;
        C_Absence().Recevable = m.Recevable;
        C_Absence().HorsEtablissement = m.Hors;
        // The three flags are set in the buffer and stored together, directly and without the
        // command code that the single setters pass.
        StockageModifierRecord(T_Absence());
        return false;
    });
}

// ---------------------------------------------------------------- module

namespace {

uint32_t CompterAbsencesEleve(uint32_t eleve, double, double) {
    // Counted over the whole table: the year's places need the time places.
    return static_cast<uint32_t>(Ev_Absence::DeLEleve(eleve).size());
}

// The report-card half-days of the absences of a reason whose exemption changed: none for an
// exemption reason, else counted again.
void RecalculerDJBulletinMotif(uint32_t motif) {
    // When the reason cannot be read the absences keep the half-days they had.
    DefautsMotif m;
    if (!LireMotifAbsence(motif, m)) return;
    Ev_Absence::PourChaque(Ev_Absence::Tous(), [&] {
        if (C_Absence().Motif != motif) return false;
        AbsenceModifierDJBulletin(m.Dispense ? 0 : AbsenceCalculerDJBulletin());
        return false;
    });
}

// The current pupil's absences over whole days from one date to another, all of them or only those
// settled and not receivable; none before the grid.
uint32_t CompterAbsencesEleveFiltreesEntreDates(double de, double a, bool regleesNonRecevables) {
    uint32_t premiere = 0, derniere = 0;
    // An end date the grid cannot place means that there is nothing to count.
    if (!EssayerConvertirDateEnPlace(a, derniere)) return 0;
    // Moves from the first to the last place of the end day, so that this day counts whole: with
    // 20 places a day, 60 becomes 79.
    derniere += uint32_t(PlacesParJourGrille()) - 1;
    // A start the grid cannot place falls back to place 0, the grid's origin.
    if (!EssayerConvertirDateEnPlace(de, premiere)) premiere = 0;
    if (!regleesNonRecevables)
        return CompterParcours([=](RappelAbsence rappel, void* d) { return EleveParcourirAbsencesEntrePlaces(rappel, d, premiere, derniere); });
    uint32_t n = 0;
    EleveParcourirAbsencesEntrePlaces(
        [](void* d) {
            if (C_Absence().Regle && !C_Absence().Recevable) ++*static_cast<uint32_t*>(d);
            return false;
        },
        &n, premiere, derniere);
    return n;
}

uint32_t CompterAbsencesEleveEntreDates(double de, double a) { return CompterAbsencesEleveFiltreesEntreDates(de, a, false); }

// The school-life events of the current pupil by kind: 1 absences, 2 lateness, 3 meals missed; the kinds whose
// tables are not built count none.
uint32_t CompterEvenementsEleve(uint8_t genre, double de, double a) {
    switch (genre) {
    case 1: return CompterAbsencesEleveEntreDates(de, a);
    case 2: return EleveCompterRetards(de, a);
    case 3: return CompterRepasManquesEleve(de, a);
    default: return 0;
    }
}

bool DatesAbsenceCourante(double& debut, double& fin) {
    if (!T_Absence() || Numero_Absence() == 0) return false;
    debut = ConvertirPlaceEnDate(C_Absence().PlaceDebut);
    fin = ConvertirPlaceEnDate(AbsenceDonnerPlaceFin());
    return true;
}

// The deletion works on the current pupil, so his record must still exist when this is called; his
// cursor is put back afterwards.
void SupprimerAbsencesDe(uint32_t eleve) {
    if (!T_Absence() || !Ev_Absence::TE() || eleve == 0) return;
    TPositionSauvee pe(Ev_Absence::TE());
    if (StockageAllerAuRecord(Ev_Absence::TE(), eleve)) EleveSupprimerAbsences();
}

} // namespace

uint32_t EleveCompterAbsences(double debut, double fin) { return CompterAbsencesEleveFiltreesEntreDates(debut, fin, false); }
uint32_t EleveCompterAbsencesRegleesNonRecevables(double debut, double fin) { return CompterAbsencesEleveFiltreesEntreDates(debut, fin, true); }

constexpr const char* kAbonneAbsences = "Absences";

void InitialiserAbsences() {
    // First, because the links set after it lead to functions that read this table. The pupil and
    // start index and the key before a pupil's first absence are handed over for the family's
    // searches by pupil.
    Ev_Absence::Initialiser(DescriptionAbsences(), {".MOS", kIndexEleveDebutAbsence, CleAvantEleveAbsence});
    // These hooks let other modules ask for dates and counts, or cut a pupil's absences, without
    // including this one.
    VieScolaireDonnees.DatesAbsence = DatesAbsenceCourante;
    VieScolaireDonnees.CompterEvenements = CompterEvenementsEleve;
    VieScolaireDonnees.TronquerAbsencesApres = [](uint32_t eleve, double date) { EleveTronquerAbsencesApresDate(eleve, date); };
    Ev_Absence::SuivreEleve(kAbonneAbsences, CascadeEleve::Absences, SupprimerAbsencesDe, DonneeEleve::Absences, CompterAbsencesEleve);
    // Gives the test that tells whether an absence still uses an SMS type; the reasons are
    // followed in the same way below.
    SuivreReferences(".STY", kAbonneAbsences, kSMSTypeAbsences, {SMSTypeUtiliseParAbsences, nullptr});
    // Reason 0 stands for "no reason": some absence has none.
    EvenementsDe(".MOS").AbonnerModification(kAbonneAbsences, ChampModifie::DispenseMotifAbsence,
                                             [](uint32_t motif, const Modification&) { RecalculerDJBulletinMotif(motif); });
    SuivreReferences(".MOS", kAbonneAbsences, kMotifAbsenceAbsences,
                     {[](uint32_t motif) { return Ev_Absence::PourChaque(Ev_Absence::Tous(), [=] { return C_Absence().Motif == motif; }); }, nullptr});
    // The absences stay and only lose their teacher. The change goes through AbsenceModifier with
    // an unchanged span, so the stored half-days are kept.
    Ev_Absence::DetacherProfesseursSupprimes(kAbonneAbsences, AbsenceModifier);
}

void FinaliserAbsences() { Ev_Absence::Finaliser(); }

} // namespace tvl
