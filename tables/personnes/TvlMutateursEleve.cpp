/*
 * Changes the fields of the current pupil through a constant table that gives, for each ChampEleve
 * value, the command, the place in the record and the rule to apply. The public entries look up
 * the row, refuse a value of the wrong kind and write through the pupils' unit; a few fields set
 * off further work once the write is accepted. The variants for a set or a given pupil move the
 * pupils' cursor, run the same single-pupil change and put the cursor back. That cursor is the
 * shared state: a single-pupil change needs the right pupil to be current beforehand.
 */
#include "tables/personnes/TvlMutateursEleve.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {


namespace {

// ReferenceChangee differs from Reference in one point: it also refuses the number the field
// already holds. TexteRogne is Texte with the blanks at both ends removed.
enum class Regle { Texte, TexteRogne, Octet, Date, Reference, ReferenceChangee };

// Decalage counts from the start of Eleve, nested structures included. For a text, Largeur leaves
// out the leading length byte, so the field takes Largeur + 1 bytes in the record.
struct Mutateur {
    uint32_t Commande;
    uint32_t CommandeTableau; // 0: no set variant
    size_t Decalage;
    uint32_t Largeur;         // capacity of a text, size of a value
    Regle R;
    // Read under the two reference rules only, so the other rows leave it null.
    const char* Tag = nullptr; // the table a reference names
    uint32_t Prise = 0;        // characters taken from a text argument when fewer than its capacity
};

// Fits plain values only: on a ShortString, sizeof would count the length byte too, so the text
// rows state their capacity themselves.
#define CHAMP(membre) offsetof(Eleve, membre), sizeof(Eleve::membre)

// The enum value is the index, so the rows follow the order of ChampEleve: TitulaireB2I is 15 and
// finds the NiveauB2I row. A field added to the enum needs its row at the same place.
const Mutateur kMutateurs[] = {
    {0x802A0206, 0, CHAMP(Sexe), Regle::Octet},
    {0x802A0226, 0, offsetof(Eleve, NumeroNational), 13, Regle::Texte},
    {0x802A023E, 0, offsetof(Eleve, Adresse) + 0 * sizeof(ShortString<32>), 32, Regle::Texte},
    {0x802A023F, 0, offsetof(Eleve, Adresse) + 1 * sizeof(ShortString<32>), 32, Regle::Texte},
    {0x802A0240, 0, offsetof(Eleve, Adresse) + 2 * sizeof(ShortString<32>), 32, Regle::Texte},
    {0x802A0241, 0, offsetof(Eleve, Adresse) + 3 * sizeof(ShortString<32>), 32, Regle::Texte},
    {0x802A0242, 0, offsetof(Eleve, CodePostal), 10, Regle::Texte},
    {0x802A0243, 0, offsetof(Eleve, Ville), 32, Regle::Texte, nullptr, 30},
    {0x802A0246, 0, offsetof(Eleve, Email), 60, Regle::Texte},
    {0x802A0247, 0, offsetof(Eleve, Portable), 20, Regle::Texte},
    {0x802A0248, 0x802A0249, CHAMP(SmsAutorise), Regle::Octet},
    {0x802A024A, 0x802A024B, CHAMP(EmailAutorise), Regle::Octet},
    {0x802A0227, 0x802A0228, offsetof(Eleve, AnneeCourante) + offsetof(SituationEleve, Redoublant), 1, Regle::Octet},
    {0x802A0210, 0x802A021B, CHAMP(Appel), Regle::Octet},
    {0x802A0211, 0x802A021C, CHAMP(NiveauASSR), Regle::Octet},
    {0x802A021E, 0x802A021F, CHAMP(NiveauB2I), Regle::Octet},
    {0x802A023C, 0x802A023D, CHAMP(DateEntree), Regle::Date},
    {0x802A0208, 0x802A023B, CHAMP(DateSortie), Regle::Date},
    {0x802A0204, 0x802A024E, CHAMP(LieuNaissance), Regle::Reference, ".LIE"},
    {0x802A0205, 0x802A0250, CHAMP(Nationalite), Regle::Reference, ".PAY"},
    {0x802A0244, 0x802A024F, CHAMP(Pays), Regle::Reference, ".PAY"},
    {0x802A0207, 0x802A0251, CHAMP(DernierEtablissement), Regle::Reference, ".ETA"},
    {0x802A0209, 0x802A0216, CHAMP(Statut), Regle::Reference, ".ENU"},
    {0x802A020A, 0x802A0217, offsetof(Eleve, AnneeCourante) + offsetof(SituationEleve, Regime), 4, Regle::Reference, ".RGM"},
    {0x802A020B, 0, CHAMP(Responsables), Regle::Reference, ".REP"},
    {0x802A020F, 0x802A0219, CHAMP(ExamenScolaire), Regle::Reference, ".EXA"},
    {0x802A0224, 0x802A0231, CHAMP(Entreprise), Regle::Reference, ".ETR"},
    {0x802A0225, 0, CHAMP(MaitreStage), Regle::Reference, ".MDS"},
    {0x802A0229, 0x802A022A, offsetof(Eleve, AnneePrecedente) + offsetof(SituationEleve, Mef), 4, Regle::ReferenceChangee, ".MEF"},
    {0x802A0237, 0x802A0236, offsetof(Eleve, AnneeCourante) + offsetof(SituationEleve, Mef), 4, Regle::ReferenceChangee, ".MEF"},
    {0x802A022B, 0x802A022C, CHAMP(ClassePrecedente), Regle::Reference, ".CLA"},
    {0x802A022D, 0x802A022E, offsetof(Eleve, AnneePrecedente) + offsetof(SituationEleve, Etablissement), 4, Regle::Reference, ".ETA"},
    {0x802A024C, 0, offsetof(Eleve, Prenom2), 25, Regle::TexteRogne},
    {0x802A024D, 0, offsetof(Eleve, Prenom3), 25, Regle::TexteRogne},
};
#undef CHAMP
// Catches a missing or extra row, but not two rows swapped, which would compile and write to the
// wrong field.
static_assert(std::size(kMutateurs) == static_cast<size_t>(ChampEleve::Nombre));

TUniteTable& U_MutateursEleve() { return UniteEleves(); }
TTableStockage* T_MutateursEleve() { return U_MutateursEleve().Table(); }
Eleve& E_MutateursEleve() { return EleveCourant(); }
// 0 means no table or no current pupil; the changes below test it before they touch the record.
uint32_t NumeroMutateursEleve() { return T_MutateursEleve() ? StockageNumeroRecordCourant(T_MutateursEleve()) : 0; }
// There is no bounds test: Nombre is a count, not a field, and must not be passed.
const Mutateur& M_MutateursEleve(ChampEleve c) { return kMutateurs[static_cast<size_t>(c)]; }

// Works for values of at most 4 bytes, as v has no room for more; a date or a text must not come
// here.
uint32_t LireMutateursEleve(const Mutateur& m) {
    uint32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&E_MutateursEleve()) + m.Decalage, m.Largeur);
    return v;
}

// The size is passed apart from the row because a text writes one byte more than its Largeur.
bool EcrireMutateursEleve(const Mutateur& m, const void* valeur, uint32_t taille) {
    return U_MutateursEleve().ModifierChamp(m.Commande, static_cast<uint32_t>(m.Decalage), valeur, taille);
}

// The weekly meals follow the regime: its meal bits on the school's working days.
void RepasSelonRegime() {
    uint8_t bits = 0;
    // Read back from the record, so the new regime must be written before this runs. Without a
    // regime, bits stays 0 and the week is set from that.
    const uint32_t regime = E_MutateursEleve().AnneeCourante.Regime;
    if (regime) SurEnregistrement(UniteRegimesEleve(), regime, [&] { bits = RegimeEleveCourant().Genre & 3; });
    ModifierRegimeHebdomadaireEleve(bits);
    RegimesEleveRecalculerUtilises(true);
}

// Common path of the numeric fields: checks, write, then the follow-up. It does not turn away the
// text and date rules, so its callers must.
bool Valeur(ChampEleve champ, uint32_t valeur) {
    const Mutateur& m = M_MutateursEleve(champ);
    if (!T_MutateursEleve() || NumeroMutateursEleve() == 0) return false;
    if (m.R == Regle::Reference || m.R == Regle::ReferenceChangee) {
        // A reference to a missing record is refused before the bracket.
        if (valeur != 0 && !VoisineParTag(m.Tag).Existe(valeur)) return false;
        // An unchanged MEF answers false, so in a set variant the pupil drops out of the set given
        // back.
        if (m.R == Regle::ReferenceChangee && LireMutateursEleve(m) == valeur) return false;
    }
    // The Octet rule has no test for an unchanged value, so it is made here; otherwise writing 2
    // over 2 would call CocherB2IInfosBrevet again.
    if (champ == ChampEleve::TitulaireB2I && E_MutateursEleve().NiveauB2I == valeur) return false;
    const uint32_t eleve = NumeroMutateursEleve();
    if (!EcrireMutateursEleve(m, &valeur, m.Largeur)) return false;
    // Reached only when the write was accepted, so a refused change sets off nothing.
    switch (champ) {
    case ChampEleve::TitulaireB2I:
        if (valeur == 2) CocherB2IInfosBrevet(eleve);
        break;
    case ChampEleve::Regime:
        RepasSelonRegime();
        break;
    default:
        break;
    }
    return true;
}

} // namespace

// Builds the stored form: a length byte, the characters, then zeros up to the full width, so
// nothing of a longer former text remains. For CodePostal, "75011" gives 11 bytes: 5, the five
// characters and five zeros.
bool ModifierChampEleve(ChampEleve champ, const std::string& texte) {
    const Mutateur& m = M_MutateursEleve(champ);
    if (!T_MutateursEleve() || NumeroMutateursEleve() == 0 || (m.R != Regle::Texte && m.R != Regle::TexteRogne)) return false;
    // Prise wins when it is set: a town of 32 characters is cut to 30 although its field holds 32.
    std::string t = texte.substr(0, m.Prise ? m.Prise : m.Largeur);
    // Trimmed after the cut, so leading blanks use up room: 3 blanks and 25 letters in a
    // 25-character field keep 22 letters.
    if (m.R == Regle::TexteRogne) t = RognerTexteEleve(t);
    std::vector<uint8_t> v(m.Largeur + 1, 0);
    v[0] = static_cast<uint8_t>(std::min<size_t>(t.size(), m.Largeur));
    std::memcpy(v.data() + 1, t.data(), v[0]);
    return EcrireMutateursEleve(m, v.data(), static_cast<uint32_t>(v.size()));
}

bool ModifierResponsablesEleve(uint32_t responsables, bool supprimerAncien) {
    if (!T_MutateursEleve() || NumeroMutateursEleve() == 0) return false;
    const uint32_t ancien = E_MutateursEleve().Responsables;
    if (!Valeur(ChampEleve::Responsables, responsables)) return false;
    // Comes after the write, when this pupil no longer refers to the former record. Giving him the
    // same record again must not put it up for deletion, hence the comparison.
    if (supprimerAncien && ancien != 0 && ancien != responsables) ResponsablesQuittesParEleve(ancien);
    return true;
}

bool ModifierChampEleve(ChampEleve champ, uint32_t valeur) {
    // This way in offers the former guardians record for deletion; a caller that must keep it uses
    // ModifierResponsablesEleve with false.
    if (champ == ChampEleve::Responsables) return ModifierResponsablesEleve(valeur, true);
    const Mutateur& m = M_MutateursEleve(champ);
    // Texts and dates are wider than the 4 bytes of valeur, so letting them through would read
    // past it.
    if (m.R == Regle::Date || m.R == Regle::Texte || m.R == Regle::TexteRogne) return false;
    return Valeur(champ, valeur);
}

// Answers false whether or not the change was accepted, as do the two walk actions below.
bool EleveEffacerNationalite(void*) {
    ModifierChampEleve(ChampEleve::Nationalite, 0u);
    return false;
}
bool EleveEffacerPays(void*) {
    ModifierChampEleve(ChampEleve::Pays, 0u);
    return false;
}
// The pointer must not be null. The former record stays even when its last pupil leaves it, so its
// fate is up to whoever runs the walk.
bool EleveChangerResponsables(void* responsables) {
    ModifierResponsablesEleve(*static_cast<const uint32_t*>(responsables), false);
    return false;
}

bool ModifierDateChampEleve(ChampEleve champ, double date) {
    const Mutateur& m = M_MutateursEleve(champ);
    if (!T_MutateursEleve() || NumeroMutateursEleve() == 0 || m.R != Regle::Date) return false;
    // The exit date takes its own path, here not silent and without cascade: a date before the
    // last mark brings up a question.
    if (champ == ChampEleve::DateSortie) return ModifierDateSortieEleve(false, false, date);
    return EcrireMutateursEleve(m, &date, 8);
}

namespace {
// The shape of every set variant: the set gives back the pupils for which `changer` answered True.
void TableauCommande(uint32_t commande, LongSet& eleves, const std::function<bool()>& changer) {
    if (!T_MutateursEleve() || eleves.Nombre == 0 || commande == 0) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(T_MutateursEleve());
    TCrochetTable crochet;
    // A number that leads to no record counts as not changed and leaves the set.
    TraiterEnsemble(eleves, [&](uint32_t eleve) { return StockageAllerAuRecord(T_MutateursEleve(), eleve) && changer(); });
}
void Tableau(ChampEleve champ, LongSet& eleves, const std::function<bool()>& changer) {
    TableauCommande(M_MutateursEleve(champ).CommandeTableau, eleves, changer);
}
// Opens no command or bracket itself; that is left to changer. The cursor goes back only after
// changer has run.
bool SurEleveMutateursEleve(uint32_t eleve, const std::function<bool()>& changer) {
    if (!T_MutateursEleve() || eleve == 0) return false;
    TPositionSauvee position(T_MutateursEleve());
    return StockageAllerAuRecord(T_MutateursEleve(), eleve) && changer();
}
} // namespace

bool ModifierDateSortieEleveParHandle(uint32_t eleve, bool silencieux, bool cascade, double date) {
    return SurEleveMutateursEleve(eleve, [&] { return ModifierDateSortieEleve(silencieux, cascade, date); });
}
bool ModifierEntrepriseEleveParHandle(uint32_t eleve, uint32_t entreprise) {
    return SurEleveMutateursEleve(eleve, [&] { return ModifierChampEleve(ChampEleve::Entreprise, entreprise); });
}
bool ModifierTitulaireB2IEleveParHandle(uint32_t eleve, uint8_t niveau) {
    return SurEleveMutateursEleve(eleve, [&] { return ModifierChampEleve(ChampEleve::TitulaireB2I, uint32_t{niveau}); });
}
bool ModifierNumeroNationalEleveParHandle(uint32_t eleve, const std::string& numero) {
    return SurEleveMutateursEleve(eleve, [&] { return ModifierChampEleve(ChampEleve::NumeroNational, numero); });
}

void ModifierRegimeQuotidienElevesDuTableau(LongSet& eleves, uint8_t repas, int jour) {
    // Weekday meals have no row in kMutateurs, so the command is given directly.
    TableauCommande(CM_MODIFIER_REGIME_QUOTIDIEN_ELEVES_DU_TABLEAU, eleves,
                    [&] { return ModifierRegimeQuotidienEleve(repas, jour); });
}

void EleveActualiserExamenSelonClasse(LongSet& eleves, uint32_t examen) {
    if (examen != 0 && !VoisineParTag(".EXA").Existe(examen)) return;
    TTableStockage* tc = UniteClasses().Table();
    const double p = PremiereDateAnneeRelations();
    TableauCommande(M_MutateursEleve(ChampEleve::ExamenScolaire).CommandeTableau, eleves, [&] {
        const uint32_t eleve = NumeroMutateursEleve();
        // With p as the first day, p + 364 is the 365th, so the span is one year.
        const uint32_t classe = LireClasseEleveEntreDates(eleve, p, p + 364);
        // A pupil without a class in that span keeps his exam and leaves the set.
        if (classe == 0 || !tc) return false;
        {
            TPositionSauvee position(tc);
            // The first pupil met from a class without exam fills it, and the next ones find it
            // set. An examen of 0 leaves the classes alone.
            if (StockageAllerAuRecord(tc, classe) && ClasseCourante().ExamenScolaire == 0 && examen != 0)
                ModifierExamenScolaireClasse(examen);
        }
        if (E_MutateursEleve().ExamenScolaire != examen) {
            // Handed the exam to come, since the pupil's record still holds the former one at this
            // point.
            AppreciationsAnnuellesAdapterExamen(eleve, examen);
            ModifierChampEleve(ChampEleve::ExamenScolaire, examen);
        }
        // Every pupil with a class stays in the set, changed or not.
        return true;
    });
}

void ModifierChampElevesDuTableau(ChampEleve champ, LongSet& eleves, uint32_t valeur) {
    if (champ == ChampEleve::ExamenScolaire) return EleveActualiserExamenSelonClasse(eleves, valeur);
    const Mutateur& m = M_MutateursEleve(champ);
    // Tested once for the whole set: an unknown reference returns with the set untouched, whereas
    // refusing it pupil by pupil would empty the set.
    if ((m.R == Regle::Reference || m.R == Regle::ReferenceChangee) && valeur != 0 && !VoisineParTag(m.Tag).Existe(valeur)) return;
    Tableau(champ, eleves, [&] { return ModifierChampEleve(champ, valeur); });
}

void ModifierDateChampElevesDuTableau(ChampEleve champ, LongSet& eleves, double date) {
    Tableau(champ, eleves, [&] {
        // Exit dates are silent and cascade here; ModifierDateSortieElevesDuTableau lets the
        // caller choose the cascade.
        return champ == ChampEleve::DateSortie ? ModifierDateSortieEleve(true, true, date) : ModifierDateChampEleve(champ, date);
    });
}

void ModifierDateSortieElevesDuTableau(LongSet& eleves, bool cascade, double date) {
    Tableau(ChampEleve::DateSortie, eleves, [&] { return ModifierDateSortieEleve(true, cascade, date); });
}

bool ModifierDateSortieEleve(bool silencieux, bool cascade, double date) {
    if (!T_MutateursEleve() || NumeroMutateursEleve() == 0) return false;
    const uint32_t eleve = NumeroMutateursEleve();
    const double derniere = NotesDonnees.DerniereNote(eleve);
    // 0 removes the exit date and is not held against the last mark. With a last mark on 45000, a
    // date of 44990 becomes 45000 when silent, and 45000 itself passes unchanged.
    if (date != 0 && date < derniere) {
        if (silencieux) {
            date = derniere;
        } else {
            std::string nom;
            FormaterNomEleveCourant(3, nom);
            const std::string jour = FormaterDateHeure("dd/mm/yyyy", derniere);
            const std::string texte = nom + " " + TraduireCle("TvlEleveAParticipeAUnDevoirLe") + " " + jour + ".\r" +
                                      TraduireCle("TvlEleveSaDateDeSortieNePeutEtreAnterieure") + "\r" +
                                      TraduireCle("TvlEleveVoulezVousAffecterLe") + " " + jour + " " +
                                      TraduireCle("TvlEleveCommeDateDeSortie");
            // Any answer but 6 gives up before the command opens, with nothing written.
            if (AfficherMessageReferentiel(texte, true) != 6) return false;
            date = derniere;
        }
    }
    const Mutateur& m = M_MutateursEleve(ChampEleve::DateSortie);
    // From here the write, the end of the class and the cut of the absences share one command and
    // one bracket.
    TCommandeEnCours cmd(m.Commande);
    TCrochetTable crochet;
    if (!EcrireMutateursEleve(m, &date, 8)) return false;
    // Gets no date as argument, so the new one has to be in the record already.
    if (cascade) TerminerClasseEleveADateSortie();
    // Takes the date after any adjustment; a removed date (0) cuts no absence.
    if (date > 0) VieScolaireDonnees.TronquerAbsencesApres(eleve, date);
    return true;
}

std::string RognerTexteEleve(std::string s) {
    // The cast matters where char is signed: an accented letter such as 0xE9 would be negative,
    // pass for a blank and be trimmed away.
    auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blanc(s.back())) s.pop_back();
    size_t i = 0;
    while (i < s.size() && blanc(s[i])) ++i;
    return s.substr(i);
}

// "12345-ABCDEFGHIJ" gives the number 12345 and the code "ABCDEFGH". Without a dash the whole text
// is read as the number and the code becomes empty.
bool ModifierNumeroGEPEleve(const std::string& texte) {
    if (!T_MutateursEleve() || NumeroMutateursEleve() == 0) return false;
    const std::string t = texte.substr(0, 39);
    const size_t tiret = t.find('-');
    int32_t numero = 0;
    try {
        // stoi stops at the first character that is not a digit, so "12a" gives 12. It throws when
        // there is no number or it exceeds an int, and the number is then 0.
        numero = std::stoi(t.substr(0, tiret));
    } catch (...) {
        numero = 0;
    }
    // Both fields change in a copy of the record, which goes out as one modification under one
    // command.
    Eleve image = E_MutateursEleve();
    image.NumeroGEP = numero;
    image.CodeGEP.Affecter(tiret == std::string::npos ? std::string() : t.substr(tiret + 1, 8));
    return U_MutateursEleve().Modifier(&image, 0x802A020C);
}

} // namespace tvl
