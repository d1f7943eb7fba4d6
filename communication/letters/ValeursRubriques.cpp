/*
 * Turns the number of a merge field into the text a letter prints. The ValeurRubrique functions at
 * the end hand over to one function per kind of recipient, which first tries the entries common to
 * the catalogues and then a switch of its own. Values come from the records current at the time of
 * the call, so the caller must have selected the pupil, teacher, guardian, supervisor or agent
 * before asking. A number without an entry gives an empty text, while a value withheld from the
 * reader gives the refusal text. School-life fields instead start from the sets of the merge
 * context.
 */
#include "communication/letters/ValeursRubriques.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "basefile/EnteteBase.h"
#include "communication/letters/FormatAdresses.h"
#include "controls/AdministrationPourEcrans.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/Calendrier.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "platform/windows/CodePages.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

uint32_t LettreTypeEnCours = 0;
int32_t NumerosApercus = 0;
int32_t NumeroCourrierTire = 0;

namespace valeurs_rubriques {

// The order in which letters list a pupil's absences, lateness and missed meals: pupil, then start.
constexpr uint32_t kIndexEvenementsEleve = 2;

// Texts from the base are in code page 1252 and pass through here to become QString; joining one
// to a QString by another way would garble its accents.
QString Q(const std::string& texte1252) { return win::ToQString(texte1252); }
QString Cle(const char* cle) { return Q(TraduireCle(cle)); }
QString Refus() { return Cle("TvlCourrierDonneeInterdite"); }

// A login or a password goes to an administrator only, and a password its owner hid to nobody.
QString Reserve(const std::function<std::string()>& lire, bool masque = false) {
    // The reader runs after both tests, so for a refused field it is not called at all. A lambda
    // given here can therefore hold the costly or sensitive part of the read, such as decoding a
    // password.
    if (masque || !AdministrationEcrans.EstAdministrateur()) return Refus();
    return Q(lire());
}

// What a reader that fills a text gives.
template <class Lire>
std::string Lu(Lire lire) {
    std::string t;
    lire(t);
    return t;
}
template <class Lire>
QString Texte(Lire lire) {
    return Q(Lu(lire));
}

// Entries 0 to 5, alike in every catalogue.
std::optional<QString> ValeurCommune(uint32_t numero) {
    // An empty optional means that the number is not a common entry and the caller must go on to
    // its own switch. An empty text is a real answer, for instance when no town is set, and ends
    // the search.
    switch (numero) {
    case 0:
        if (NumeroCourrierTire != 0) return QString::number(NumeroCourrierTire);
        // With the counter at 120, the first letter of a preview shows 121, and after two numbered
        // letters have been shown the next one shows 123. The sum is made in 64 bits so that a
        // counter near the 32-bit limit does not overflow.
        return QString::number(qint64(AdministrationEcrans.NumeroCourrier()) + 1 + NumerosApercus);
    case 1: return Q(DateEnTexteCourt(std::floor(Maintenant())));
    case 2: return Q(TMethodesCalendrier::LibelleAnneeScolaire(LireCalendrier().PremierJour));
    case 3: return Q(ParametresBaseCourante().NomImprime.Texte());
    case 4: return Q(AdministrationEcrans.VilleEtablissement());
    case 5: return Q(AdministrationEcrans.AdresseHttpEtablissement());
    default: return std::nullopt;
    }
}

// The country is left out, as an empty text, when the address format says that it is not to be
// written.
QString PaysSelonFormat(const QString& pays) { return PaysResponsableAEcrire(pays) ? pays : QString(); }

// A date of zero or less stands for no date and prints nothing, rather than the calendar's origin.
QString Date(double date) { return date > 0 ? Q(DateEnTexteCourt(date)) : QString(); }

// ---------------------------------------------------------------- school-life lists

uint32_t PlacesDuJour() { return uint32_t(PlacesParJourGrille()); }
QString DateDePlace(uint32_t place) { return Q(DateEnTexteCourt(ConvertirPlaceEnDate(place))); }
// The label of the boundary that starts place n of a day (n = places per day: the day's end).
QString Borne(uint32_t n) {
    std::string t;
    RecupererLibelleHeureDebut(int32_t(n), t);
    return Q(t);
}

// Words and values joined by blanks.
QString Phrase(std::initializer_list<QString> mots) { return QStringList(mots).join(QLatin1Char(' ')); }

// Writes one of three sentences: an open absence has a start alone, an absence within a day names
// the day once, and a longer one gives a date and an hour at both ends.
QString LigneAbsence(const Absence& a) {
    const uint32_t ppj = PlacesDuJour();
    const QString debut = DateDePlace(a.PlaceDebut), heureDebut = Borne(a.PlaceDebut % ppj);
    // The open mark is not a real place, so it has to be dealt with before PlaceFin is turned into
    // a date or an hour.
    if (a.PlaceFin == kPlaceOuverte) return Phrase({Cle("TvlCourrierDepuisLe"), debut, Cle("TvlCourrierA"), heureDebut});
    // The last place is part of the absence, so its end is the boundary after it. With 10 places a
    // day, an absence ending at place 29 takes boundary 9 + 1 = 10, the end of the day; the 1 is
    // added after the remainder, otherwise this would become boundary 0, the day's start.
    const QString heureFin = Borne(a.PlaceFin % ppj + 1);
    if (a.PlaceDebut / ppj == a.PlaceFin / ppj)
        return Phrase({Cle("TvlCourrierLe"), debut, Cle("TvlCourrierDe"), heureDebut, Cle("TvlCourrierA"), heureFin});
    return Phrase({Cle("TvlCourrierDu"), debut, Cle("TvlCourrierA"), heureDebut, Cle("TvlCourrierAu"), DateDePlace(a.PlaceFin),
                   Cle("TvlCourrierA"), heureFin});
}

QString LigneRetard(const Retard& r) {
    return Phrase({Cle("TvlCourrierLe"), DateDePlace(r.Place), Cle("TvlCourrierA"), Borne(r.Place % PlacesDuJour())});
}

QString LigneAbsenceRepas(const AbsenceRepas& r) {
    QStringList mots{Cle("TvlCourrierLe"), Date(r.Date)};
    // Repas is a set of bits, 1 for midday and 2 for evening, so a value of 3 writes both words
    // after the date.
    if (r.Repas & 1) mots << Cle("TvlCourrierMidi");
    if (r.Repas & 2) mots << Cle("TvlCourrierSoir");
    return mots.join(QLatin1Char(' '));
}

// The events of the set, by their positions in the letters' order, ascending, one line each.
template <class R, class Ligne>
QString Lister(const LongSet& positions, const TUniteTable& unite, Ligne ligne) {
    QString texte;
    for (uint32_t i = 1; i <= positions.Nombre; ++i) {
        // The set holds ranks in the index, counted from 1 in the set, and not record numbers.
        // They must be resolved through the same index that gave them, or the lines would describe
        // other events.
        const std::optional<R> r = LireEnregistrement<R>(unite, NumeroALaPosition(unite, positions[i], kIndexEvenementsEleve));
        if (!r) continue;
        // The separator depends on the text so far and not on i: when the first record cannot be
        // read, the list still starts without a blank line.
        if (!texte.isEmpty()) texte += QStringLiteral("\r\n");
        texte += ligne(*r);
    }
    return texte;
}

// The half-days of the context's absences over the mail-merge period, in hundredths, written as the
// report cards count them: none "Aucune", up to one "1", else rounded, halves to the even number.
QString DemiJournees(const LongSet& positions) {
    const CriteresCourrier& periode = VieScolaire.CriteresAbsences;
    // The limits start wide open, so a period that is missing or ends before it starts counts the
    // absences in full.
    uint32_t de = 0, a = kPlaceOuverte;
    if (periode.DateFin >= periode.DateDebut && periode.DateFin > 0) {
        // A start date that has no place in the grid counts from the first place. An end date
        // without one leaves the end open.
        if (!EssayerConvertirDateEnPlace(periode.DateDebut, de)) de = 0;
        uint32_t fin = 0;
        // The date converts to the first place of its day, and the whole last day must count. With
        // 10 places a day, an end date at place 50 gives 59 as the last place.
        if (EssayerConvertirDateEnPlace(periode.DateFin, fin)) a = fin + PlacesDuJour() - 1;
    }
    int64_t total = 0;
    for (uint32_t i = 1; i <= positions.Nombre; ++i) {
        const uint32_t n = NumeroALaPosition(UniteAbsences(), positions[i], kIndexEvenementsEleve);
        // The count works on the current absence, so it has to run with that record selected. The
        // sum stays in hundredths until the end, because rounding absence by absence would add up
        // the errors.
        SurEnregistrement(UniteAbsences(), n, [&] { total += AbsenceCompterDJCalculeesEntre(de, a); });
    }
    if (total <= 0) return Cle("TvlCourrierAucuneDemiJournee");
    // A small total is raised to one and never rounded down to zero: 30 hundredths print as 1.
    if (total <= 100) return QStringLiteral("1");
    int64_t entier = total / 100;
    const int64_t reste = total % 100;
    // 250 gives 2 with 50 left and stays at 2, because 2 is even; 350 gives 3 with 50 left and
    // becomes 4; 251 has more than half left and becomes 3.
    if (reste > 50 || (reste == 50 && entier % 2 == 1)) ++entier;
    return QString::number(entier);
}

// The punishments' own paragraphs, whose lines end LF CR (some with one before the first): in letters,
// as the other lists, CR LF between lines only, and nothing at all for an empty set.
QString Punitions(void (*texte)(const LongSet&, std::string&), const LongSet& ensemble) {
    std::string t;
    texte(ensemble, t);
    // Line ends are put in order before the trimming, which looks for CR LF pairs. A text of LF
    // CR, A, LF CR, B, LF CR becomes A, CR LF, B.
    QString q = Q(t).replace(QStringLiteral("\n\r"), QStringLiteral("\r\n"));
    const QString saut = QStringLiteral("\r\n");
    while (q.startsWith(saut)) q.remove(0, 2);
    while (q.endsWith(saut)) q.chop(2);
    return q;
}

// ---------------------------------------------------------------- pupil letters

bool EleveEnCours() { return UniteEleves().Table() && NumeroEleveCourant() != 0; }

// The class over the school year up to today, today kept inside the year.
QString ClasseEleveCourantAnnee() {
    const double premier = LireCalendrier().PremierJour;
    // Before the first day the start of the year is used, and after it the 365th day, premier +
    // 364. A letter made in the following summer thus still finds the class of the year, where the
    // real date would fall outside it.
    const double jour = std::min(std::max(std::floor(Maintenant()), premier), premier + 364);
    std::string t;
    LireClasseEleveCourantEntreDates(t, premier, jour);
    return Q(t);
}

// A field of the guardian the letter goes to (1 or 2) of the current pupil's family.
std::string LuResponsable(ChampResponsable champ, uint32_t rang) {
    // The pupil's Responsables field is the number of one family record that holds both guardians;
    // rang picks the guardian inside it.
    std::string t;
    LireChampResponsableDe(EleveCourant().Responsables, champ, rang, t);
    return t;
}
QString ChampDuResponsable(ChampResponsable champ, uint32_t rang) { return Q(LuResponsable(champ, rang)); }

bool MotDePasseResponsableMasque(uint32_t rang) {
    const std::optional<Responsables> r = LireEnregistrement<Responsables>(EleveCourant().Responsables);
    // Ranks start at 1 and the array at 0, so rang must be 1 or 2, which ValeurEleve checks
    // beforehand. A family record that cannot be read counts as hidden, so the password is refused
    // rather than printed empty.
    return !r || r->R[rang - 1].MotDePasseMasque != 0;
}

QString ValeurResponsableEleve(uint32_t numero, uint32_t rang) {
    switch (numero) {
    case 51: return ChampDuResponsable(ChampResponsable::Civilite, rang);
    case 52: return Texte([rang](std::string& t) { FormaterNomResponsableEleveCourant(true, rang, true, t, true); });
    case 53: return Texte([rang](std::string& t) { FormaterNomResponsableEleveCourant(false, rang, false, t, false); });
    case 54: return ChampDuResponsable(ChampResponsable::Prenoms, rang);
    case 55: return ChampDuResponsable(ChampResponsable::Adresse1, rang);
    case 56: return ChampDuResponsable(ChampResponsable::Adresse2, rang);
    case 57: return ChampDuResponsable(ChampResponsable::Adresse3, rang);
    case 58: return ChampDuResponsable(ChampResponsable::Adresse4, rang);
    case 59: return ChampDuResponsable(ChampResponsable::CodePostal, rang);
    case 60: return ChampDuResponsable(ChampResponsable::Ville, rang);
    case 61: return PaysSelonFormat(ChampDuResponsable(ChampResponsable::Pays, rang));
    case 62: return ChampDuResponsable(ChampResponsable::TelPortable, rang);
    case 63: return Reserve([rang] { return LuResponsable(ChampResponsable::Login, rang); });
    case 64: return Reserve([rang] { return LuResponsable(ChampResponsable::MotDePasse, rang); }, MotDePasseResponsableMasque(rang));
    case 66:
        return Reserve([] {
            std::string t;
            // The identifiers are read from the current guardian record, so the pupil's family is
            // selected around the call. The lambda fills t by reference, and t stays empty if it
            // is not run.
            SurEnregistrement(UniteResponsables(), EleveCourant().Responsables, [&] { LireIdentifiantsElevesDesResponsables(t); });
            return t;
        });
    default: return {};
    }
}

QString ValeurEleve(int numeroDonne, const TContexteFusion& contexte) {
    // Numbers that differ by 128 mean the same entry: 7 and 135 both give the pupil's name.
    const uint32_t numero = uint32_t(numeroDonne) % 128;
    // Common entries and refusals come before the test for a current pupil, so the date or the
    // school's town is printed even when no pupil is selected.
    if (auto v = ValeurCommune(numero)) return *v;
    // The ENT identifiers are never printed.
    if (numero == 16 || numero == 65) return Refus();
    if (!EleveEnCours()) return {};
    switch (numero) {
    case 7: return Q(EleveCourant().Nom.Texte());
    case 8: return Texte(LirePrenomNormaliseEleveCourant);
    case 9: return Texte([](std::string& t) { FormaterNomEleveCourant(9, t); });
    case 10: return ClasseEleveCourantAnnee();
    case 11: return Date(EleveCourant().DateNaissance);
    case 12: return Texte(LireLieuNaissanceEleveCourant);
    case 13: return Texte([](std::string& t) { LireRegimeEleveCourant(false, false, t); });
    case 14: return Reserve([] { return Lu(LireLoginEleveCourant); });
    case 15: return Reserve([] { return Lu(LireMotDePasseEleveCourant); }, EleveMotDePasseMasque());
    // Counts and lists read the context's sets, the same the blocks expand.
    case 18: return QString::number(contexte.Absences.Nombre);
    case 19: return DemiJournees(contexte.Absences);
    case 20: return Lister<Absence>(contexte.Absences, UniteAbsences(), LigneAbsence);
    case 23: return QString::number(contexte.Retards.Nombre);
    case 24: return Lister<Retard>(contexte.Retards, UniteRetards(), LigneRetard);
    case 27: return QString::number(contexte.AbsencesRepas.Nombre);
    case 28: return Lister<AbsenceRepas>(contexte.AbsencesRepas, UniteAbsencesRepas(), LigneAbsenceRepas);
    // Detentions and exclusions are counted by the punishment functions and not by the size of the
    // set, unlike absences, lateness and meals.
    case 30: return QString::number(PunitionsCompterRetenues(contexte.Retenues));
    case 31: return Punitions(PunitionsDureeTotaleRetenues, contexte.Retenues);
    case 32: return Punitions(PunitionsTexteRetenues, contexte.Retenues);
    case 35: return QString::number(PunitionsCompterExclusions(contexte.Exclusions));
    case 36: return Punitions(PunitionsTexteExclusions, contexte.Exclusions);
    case 39: return Punitions(PunitionsTexteTIG, contexte.TravauxInteretGeneral);
    case 42: return Punitions(PunitionsTexteDevoirs, contexte.DevoirsSupplementaires);
    case 45: return Punitions(PunitionsTexteAutres, contexte.AutresPunitions);
    case 48: return Punitions(SanctionsTextePeriodes, contexte.Sanctions);
    default: break;
    }
    if (numero >= 51 && numero <= 66) {
        const int32_t rang = contexte.NumeroDestinataire;
        // A letter that is not addressed to guardian 1 or 2 leaves these fields empty. This test
        // also protects the array access made with rang - 1 further on.
        if (rang != 1 && rang != 2) return {};
        return ValeurResponsableEleve(numero, uint32_t(rang));
    }
    return {};
}

QString ValeurProfesseur(int numeroDonne) {
    const uint32_t numero = uint32_t(numeroDonne) % 128;
    if (auto v = ValeurCommune(numero)) return *v;
    // This entry is refused to administrators too, and before the record test, so the refusal
    // shows even without a current teacher.
    if (numero == 18) return Refus();
    if (!UniteProfesseurs().Table() || NumeroProfesseurCourant() == 0) return {};
    switch (numero) {
    case 7: return Q(LireCiviliteProfesseurCourant());
    case 8: return Q(FormaterNomPrenomProfesseurCourant(false, false));
    case 9: return Q(ProfesseurCourant().Prenom.Texte());
    case 10: return Q(LireAdresse1ProfesseurCourant());
    case 11: return Q(LireAdresse2ProfesseurCourant());
    case 12: return Q(LireAdresse3ProfesseurCourant());
    case 13: return Q(LireAdresse4ProfesseurCourant());
    case 14: return Q(LireCodePostalProfesseurCourant());
    case 15: return Q(LireVilleProfesseurCourant());
    case 16: return Reserve(LireLoginProfesseurCourant);
    case 17: return Reserve(LireMotDePasseAfficheProfesseurCourant, ProfesseurMotDePasseMasque());
    default: return {};
    }
}

QString ValeurResponsable(int numeroDonne) {
    const uint32_t numero = uint32_t(numeroDonne) % 128;
    if (auto v = ValeurCommune(numero)) return *v;
    switch (numero) {
    case 7: return Q(LireCiviliteResponsableLigne());
    case 8: {
        QStringList parties;
        // Empty parts are skipped before joining, so a guardian without a title gives first names
        // and name with no leading blank.
        for (const std::string& p : {LireCiviliteResponsableLigne(), LirePrenomsResponsableLigne(), LireNomResponsableLigne()})
            if (!p.empty()) parties << Q(p);
        return parties.join(QLatin1Char(' '));
    }
    case 9: return Q(LireNomResponsableLigne());
    case 10: return Q(LirePrenomsResponsableLigne());
    case 11: return Q(LireAdresse1ResponsableLigne());
    case 12: return Q(LireAdresse2ResponsableLigne());
    case 13: return Q(LireAdresse3ResponsableLigne());
    case 14: return Q(LireAdresse4ResponsableLigne());
    case 15: return Q(LireCodePostalResponsableLigne());
    case 16: return Q(LireVilleResponsableLigne());
    case 17: return PaysSelonFormat(Q(LirePaysResponsableLigne()));
    case 18: return Q(LireTelPortableResponsableLigne());
    case 19: return Reserve(LireLoginResponsableLigne);
    case 20: {
        // The list shows a hidden password as its mark: it is not to be printed either.
        const std::string motDePasse = LireMotDePasseAfficheResponsableLigne();
        // The password is read once and captured, so the text compared with the mark is the very
        // one that gets printed.
        return Reserve([motDePasse] { return motDePasse; }, motDePasse == kMotDePasseCacheListe);
    }
    case 21: return Refus();
    case 22: return Reserve(LireAccesEnfantsResponsableLigne);
    case 23: return Q(LireEnfantsResponsableLigne());
    default: return {};
    }
}

// With a pupil number above 0, the supervisor and the company are those of that pupil's placement;
// otherwise they are those of the current supervisor. Unlike the other catalogues, the number is
// not reduced by 128, so 135 gives an empty text.
QString ValeurMaitreDeStage(int numero, int32_t eleve) {
    // The optional can be dereferenced without a test because ValeurCommune answers each number
    // from 0 to 5.
    if (numero >= 0 && numero <= 5) return *ValeurCommune(uint32_t(numero));
    if (numero < 7 || numero > 19 || !UniteMaitresDeStage().Table()) return {};
    const std::optional<Eleve> stagiaire = eleve > 0 ? LireEnregistrement<Eleve>(uint32_t(eleve)) : std::nullopt;
    // A pupil who was asked for but cannot be read ends here with an empty text. Going on would
    // print the current supervisor, who may have nothing to do with that pupil.
    if (eleve > 0 && !stagiaire) return {};
    const uint32_t maitre = stagiaire ? stagiaire->MaitreStage : NumeroCourant(UniteMaitresDeStage());
    // The company: the pupil's when one is given, else the current supervisor's.
    uint32_t entreprise = 0;
    if (stagiaire) entreprise = stagiaire->Entreprise;
    else if (maitre != 0) entreprise = MaitreDeStageCourant().Entreprise;
    // Company fields need the company number alone, so they are answered before a supervisor is
    // selected, and work for a pupil who has a company but no supervisor.
    switch (numero) {
    case 10: return Q(RecupererRaisonSocialeEntrepriseDe(entreprise));
    case 11: return Q(RecupererAdresse1EntrepriseDe(entreprise));
    case 12: return Q(RecupererAdresse2EntrepriseDe(entreprise));
    case 13: return Q(RecupererAdresse3EntrepriseDe(entreprise));
    case 14: return Q(RecupererAdresse4EntrepriseDe(entreprise));
    case 15: return Q(RecupererCodePostalEntrepriseDe(entreprise));
    case 16: return Q(RecupererVilleEntrepriseDe(entreprise));
    default: break;
    }
    QString valeur;
    // The supervisor's readers use the current record, which need not be the pupil's supervisor,
    // hence the selection around the switch. If the lambda is not run, valeur stays empty.
    SurEnregistrement(UniteMaitresDeStage(), maitre, [&] {
        switch (numero) {
        case 7: valeur = Q(RecupererCiviliteMaitreDeStage()); break;
        case 8: valeur = Q(RecupererNomMaitreDeStage()); break;
        case 9: valeur = Q(RecupererPrenomsMaitreDeStage()); break;
        case 17: valeur = Texte(LireElevesDuMaitreDeStage); break;
        case 18: valeur = Reserve(RecupererLoginMaitreDeStage); break;
        case 19:
            // The password is stored encoded, and the decoding sits inside the reader so that it
            // happens after the administrator and hidden tests have passed.
            valeur = Reserve([] { return TCustomCodage::Decoder(MaitreDeStageCourant().MotDePasse.Texte()); },
                             MaitreDeStageCourant().MotDePasseMasque != 0);
            break;
        default: break;
        }
    });
    return valeur;
}

// Staff members and inspectors share one table and one catalogue up to entry 15.
QString ValeurAgent(uint32_t numero) {
    if (auto v = ValeurCommune(numero)) return *v;
    if (!UniteAgents().Table() || NumeroCourant(UniteAgents()) == 0) return {};
    switch (numero) {
    case 7: return Texte(LireCiviliteAgentCourant);
    case 8: return Texte(LireNomAgentCourant);
    case 9: return Texte(LirePrenomsAgentCourant);
    case 10: return Texte(LireAdresse1AgentCourant);
    case 11: return Texte(LireAdresse2AgentCourant);
    case 12: return Texte(LireAdresse3AgentCourant);
    case 13: return Texte(LireAdresse4AgentCourant);
    case 14: return Texte(LireCodePostalAgentCourant);
    case 15: return Texte(LireVilleAgentCourant);
    default: return {};
    }
}

QString ValeurPersonnel(int numeroDonne) { return ValeurAgent(uint32_t(numeroDonne) % 128); }

QString ValeurIPR(int numeroDonne) {
    const uint32_t numero = uint32_t(numeroDonne) % 128;
    // Login and password exist for inspectors alone. The same numbers asked through
    // ValeurPersonnel reach ValeurAgent, which has no case for them, and give an empty text.
    if (numero != 16 && numero != 17) return ValeurAgent(numero);
    // The record test is repeated because this path does not go through ValeurAgent, and
    // MotDePasseAgentMasque below looks at the current agent.
    if (!UniteAgents().Table() || NumeroCourant(UniteAgents()) == 0) return {};
    if (numero == 16) return Reserve([] { return Lu(LireLoginAgentCourant); });
    return Reserve([] { return Lu(LireMotDePasseAgentCourant); }, MotDePasseAgentMasque());
}

} // namespace valeurs_rubriques

QString ValeurRubriqueEleve(int numero, const TContexteFusion& contexte) { return valeurs_rubriques::ValeurEleve(numero, contexte); }
QString ValeurRubriqueProfesseur(int numero) { return valeurs_rubriques::ValeurProfesseur(numero); }
QString ValeurRubriqueResponsable(int numero) { return valeurs_rubriques::ValeurResponsable(numero); }
QString ValeurRubriqueMaitreDeStage(int numero, int32_t eleve) { return valeurs_rubriques::ValeurMaitreDeStage(numero, eleve); }
QString ValeurRubriquePersonnel(int numero) { return valeurs_rubriques::ValeurPersonnel(numero); }
QString ValeurRubriqueIPR(int numero) { return valeurs_rubriques::ValeurIPR(numero); }

} // namespace tvl
