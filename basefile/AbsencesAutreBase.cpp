#include "basefile/AbsencesAutreBase.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/ImportAutreBase.h"
#include "basefile/VerrouBase.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/FichierBasePourTables.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/ImportAbsencesModule.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {

// Tables the source is read with: what the absences, lateness and exemptions name, and the public
// holidays that the calendars are compared on.
constexpr int kTablesAbsencesAutreBase[] = {16, 36, 55, 60, 61, 63, 65, 107};

// A pupil of the other base, as he is found here.
struct EleveAutreBase {
    std::string Nom, Prenom, National;
    double Naissance = 0;
};

struct MotifAutreBase {
    std::string Libelle, Code;
    uint32_t Couleur = 0;
    uint8_t Sante = 0, Recevable = 0, HorsEtablissement = 0;
};

struct AbsenceAutreBase {
    EleveAutreBase Eleve;
    std::optional<MotifAutreBase> Motif;
    Absence R{};
};

struct RetardAutreBase {
    EleveAutreBase Eleve;
    std::optional<MotifAutreBase> Motif;
    Retard R{};
};

struct DispenseAutreBase {
    EleveAutreBase Eleve;
    std::string CodeMatiere, LibelleMatiere;
    bool AvecMatiere = false;
    Dispense R{};
};

struct ContenuAutreBase {
    std::vector<AbsenceAutreBase> Absences;
    std::vector<RetardAutreBase> Retards;
    std::vector<DispenseAutreBase> Dispenses;
};

// The current base number set for the life of the object.
class TSlotAbsencesAutreBase {
public:
    explicit TSlotAbsencesAutreBase(int n) : avant_(NumeroBaseCourante) { NumeroBaseCourante = n; }
    ~TSlotAbsencesAutreBase() { NumeroBaseCourante = avant_; }
    TSlotAbsencesAutreBase(const TSlotAbsencesAutreBase&) = delete;
    TSlotAbsencesAutreBase& operator=(const TSlotAbsencesAutreBase&) = delete;

private:
    const int avant_;
};

std::string TexteAbsencesAutreBase(const char* cle) { return TraduireCle(cle); }

EleveAutreBase EleveDeLAutreBase(uint32_t numero) {
    EleveAutreBase e;
    TTableStockage* t = UniteEleves().Table();
    if (!t || numero == 0) return e;
    TPositionSauvee p(t);
    if (!StockageAllerAuRecord(t, numero)) return e;
    const Eleve& r = EleveCourant();
    e.Nom = r.Nom.Texte();
    e.Prenom = r.Prenom.Texte();
    e.National = r.NumeroNational.Texte();
    e.Naissance = r.DateNaissance;
    return e;
}

std::optional<MotifAutreBase> MotifAbsenceDeLAutreBase(uint32_t numero) {
    TTableStockage* t = UniteMotifsAbsence().Table();
    if (!t || numero == 0) return std::nullopt;
    TPositionSauvee p(t);
    if (!StockageAllerAuRecord(t, numero)) return std::nullopt;
    const MotifAbsence& r = MotifAbsenceCourant();
    return MotifAutreBase{r.Libelle.Texte(), r.Code.Texte(), r.Couleur, r.CauseSante, r.Recevable, r.HorsEtablissement};
}

std::optional<MotifAutreBase> MotifRetardDeLAutreBase(uint32_t numero) {
    TTableStockage* t = UniteMotifsRetard().Table();
    if (!t || numero == 0) return std::nullopt;
    TPositionSauvee p(t);
    if (!StockageAllerAuRecord(t, numero)) return std::nullopt;
    const MotifRetard& r = MotifRetardCourant();
    return MotifAutreBase{r.Libelle.Texte(), r.Code.Texte(), r.Couleur, 0, 0, 0};
}

// What the source slot holds, with the names by which it is found here.
ContenuAutreBase LireContenuAutreBase(int source) {
    const TSlotAbsencesAutreBase slot(source);
    ContenuAutreBase c;
    if (UniteAbsences().Table())
        UniteAbsences().Parcourir(1, [&] {
            const Absence a = AbsenceCourante();
            c.Absences.push_back({EleveDeLAutreBase(a.Eleve), MotifAbsenceDeLAutreBase(a.Motif), a});
            return false;
        });
    if (UniteRetards().Table())
        UniteRetards().Parcourir(1, [&] {
            const Retard r = RetardCourant();
            c.Retards.push_back({EleveDeLAutreBase(r.Eleve), MotifRetardDeLAutreBase(r.Motif), r});
            return false;
        });
    if (UniteDispenses().Table())
        UniteDispenses().Parcourir(1, [&] {
            DispenseAutreBase d;
            d.R = DispenseCourante();
            d.Eleve = EleveDeLAutreBase(d.R.Eleve);
            TTableStockage* tm = UniteMatieres().Table();
            if (tm && d.R.Matiere != 0) {
                TPositionSauvee p(tm);
                if (StockageAllerAuRecord(tm, d.R.Matiere)) {
                    d.AvecMatiere = true;
                    d.CodeMatiere = MatiereCourante().Code.Texte();
                    d.LibelleMatiere = MatiereCourante().Libelle.Texte();
                }
            }
            c.Dispenses.push_back(std::move(d));
            return false;
        });
    return c;
}

std::set<std::pair<double, double>> JoursFeriesAbsencesAutreBase() {
    std::set<std::pair<double, double>> s;
    if (!UniteJoursFeries().Table()) return s;
    UniteJoursFeries().Parcourir(1, [&] {
        s.emplace(JourFerieCourant().DateDebut, JourFerieCourant().DateFin);
        return false;
    });
    return s;
}

std::string PremiereHeureAbsencesAutreBase() {
    std::string libelle, normalise;
    RecupererLibelleHeureDebut(0, libelle);
    NormaliserLibelleHeure(libelle, normalise);
    return normalise;
}

// The base, the hour grid and the calendar of the source against the open base's: the places of an
// absence mean the same moment only when both agree, and the pupils are the same only in a copy of
// this base.
uint16_t DifferencesAutreBase(int source, uint16_t identifiantSource) {
    GrilleLibelles g1, g2;
    CalendrierBase c1, c2;
    std::set<std::pair<double, double>> f1, f2;
    std::string h1, h2;
    {
        const TSlotAbsencesAutreBase slot(source);
        g2 = GrilleCourante();
        c2 = LireCalendrier();
        f2 = JoursFeriesAbsencesAutreBase();
        h2 = PremiereHeureAbsencesAutreBase();
    }
    g1 = GrilleCourante();
    c1 = LireCalendrier();
    f1 = JoursFeriesAbsencesAutreBase();
    h1 = PremiereHeureAbsencesAutreBase();
    uint16_t d = 0;
    if (identifiantSource != Entete.IdentifiantBase) d |= kDiffIdentifiant;
    if (g1.HeuresParJour != g2.HeuresParJour) d |= kDiffHeuresParJour;
    if (g1.PlacesParHeure != g2.PlacesParHeure) d |= kDiffPlacesParHeure;
    if (g1.PremierePlaceApresMidi != g2.PremierePlaceApresMidi) d |= kDiffPlaceMiJournee;
    if (h1 != h2) d |= kDiffPremiereHeure;
    if (g1.JoursOuvres != g2.JoursOuvres) d |= kDiffJoursOuvres;
    if (c1.PremierJour != c2.PremierJour) d |= kDiffPremiereDate;
    if (c1.DemiJournees != c2.DemiJournees) d |= kDiffDemiJournees;
    if (f1 != f2) d |= kDiffJoursFeries;
    return d;
}

// The pupil here: by name, first name and birth date, else by national number; 0 for none.
uint32_t EleveIci(const EleveAutreBase& e) {
    TTableStockage* t = UniteEleves().Table();
    if (!t || (e.Nom.empty() && e.National.empty())) return 0;
    TPositionSauvee p(t);
    if (ElevesTrouverParNomPrenomDate(e.Nom, e.Prenom, e.Naissance)) return StockageNumeroRecordCourant(t);
    if (!e.National.empty() && ElevesTrouverParNumeroNational(e.National)) return StockageNumeroRecordCourant(t);
    return 0;
}

// The reason of that label here, made when missing.
uint32_t MotifAbsenceIci(const std::optional<MotifAutreBase>& m) {
    TTableStockage* t = UniteMotifsAbsence().Table();
    if (!m || m->Libelle.empty() || !t) return 0;
    TPositionSauvee p(t);
    uint32_t trouve = 0;
    UniteMotifsAbsence().Parcourir(1, [&] {
        if (MotifAbsenceCourant().Libelle.Texte() != m->Libelle) return false;
        trouve = StockageNumeroRecordCourant(t);
        return true;
    });
    if (trouve || !MotifAbsenceCreer(m->Libelle)) return trouve;
    MotifAbsence r = MotifAbsenceCourant();
    r.Code.Affecter(m->Code);
    r.Couleur = m->Couleur;
    r.CauseSante = m->Sante;
    r.Recevable = m->Recevable;
    r.HorsEtablissement = m->HorsEtablissement;
    MotifAbsenceModifier(r);
    return StockageNumeroRecordCourant(t);
}

uint32_t MotifRetardIci(const std::optional<MotifAutreBase>& m) {
    TTableStockage* t = UniteMotifsRetard().Table();
    if (!m || m->Libelle.empty() || !t) return 0;
    TPositionSauvee p(t);
    for (uint32_t n : MotifsRetardNumeros())
        if (StockageAllerAuRecord(t, n) && MotifRetardCourant().Libelle.Texte() == m->Libelle) return n;
    if (!MotifRetardCreer(m->Libelle)) return 0;
    MotifRetard r = MotifRetardCourant();
    r.Code.Affecter(m->Code);
    r.Couleur = m->Couleur;
    MotifRetardModifier(r);
    return StockageNumeroRecordCourant(t);
}

uint32_t MatiereIci(const DispenseAutreBase& d) {
    TTableStockage* t = UniteMatieres().Table();
    if (!t || !d.AvecMatiere) return 0;
    const uint32_t ident = MatieresTrouverIdentParLibelleEtCode(d.CodeMatiere, d.LibelleMatiere);
    if (ident == 0) return 0;
    TPositionSauvee p(t);
    return UniteMatieres().TrouverParIdent(ident) ? StockageNumeroRecordCourant(t) : 0;
}

// The pupil already has an absence that meets [debut, fin] (an open one runs past every place).
bool AbsenceRecouvre(uint32_t eleve, uint32_t debut, uint32_t fin) {
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pe(te);
    if (!StockageAllerAuRecord(te, eleve)) return false;
    std::pair<std::pair<uint32_t, uint32_t>, bool> c{{debut, fin}, false};
    EleveParcourirAbsences(
        [](void* p) {
            auto& c = *static_cast<std::pair<std::pair<uint32_t, uint32_t>, bool>*>(p);
            const Absence& a = AbsenceCourante();
            if (a.PlaceDebut <= c.first.second && a.PlaceFin >= c.first.first) c.second = true;
            return c.second;
        },
        &c);
    return c.second;
}

bool RetardExiste(uint32_t eleve, uint32_t place) {
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pe(te);
    if (!StockageAllerAuRecord(te, eleve)) return false;
    std::pair<uint32_t, bool> c{place, false};
    EleveParcourirRetards(
        [](void* p) {
            auto& c = *static_cast<std::pair<uint32_t, bool>*>(p);
            if (RetardCourant().Place == c.first) c.second = true;
            return c.second;
        },
        &c);
    return c.second;
}

bool DispenseExiste(uint32_t eleve, uint32_t matiere, double debut, double fin) {
    if (!UniteDispenses().Table()) return false;
    TPositionSauvee p(UniteDispenses().Table());
    bool trouve = false;
    UniteDispenses().Parcourir(1, [&] {
        const Dispense& d = DispenseCourante();
        trouve = d.Eleve == eleve && d.Matiere == matiere && d.Debut == debut && d.Fin == fin;
        return trouve;
    });
    return trouve;
}

// Creates here what the other base holds and this one lacks; the absences created open are listed.
// The letters, SMS templates and teachers of the other base are not this base's: left out.
void AppliquerAbsencesAutreBase(const ContenuAutreBase& c, std::vector<uint32_t>& ouvertes) {
    for (const AbsenceAutreBase& l : c.Absences) {
        const uint32_t eleve = EleveIci(l.Eleve);
        if (eleve == 0 || AbsenceRecouvre(eleve, l.R.PlaceDebut, l.R.PlaceFin)) continue;
        Absence r;
        AbsenceInitialiserEnregistrement(r);
        r.Eleve = eleve;
        r.Motif = MotifAbsenceIci(l.Motif);
        r.PlaceDebut = l.R.PlaceDebut;
        r.PlaceFin = l.R.PlaceFin;
        r.DJBulletin = l.R.DJBulletin;
        r.CauseSante = l.R.CauseSante;
        r.Recevable = l.R.Recevable;
        r.HorsEtablissement = l.R.HorsEtablissement;
        r.Regle = l.R.Regle;
        r.CodeEtablissement = l.R.CodeEtablissement;
        if (!AbsenceCreerEnregistrement(r, false)) continue;
        if (r.PlaceFin == kPlaceOuverte) ouvertes.push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
    }
    for (const RetardAutreBase& l : c.Retards) {
        const uint32_t eleve = EleveIci(l.Eleve);
        if (eleve == 0 || RetardExiste(eleve, l.R.Place)) continue;
        if (!RetardCreer(eleve, l.R.Place, MotifRetardIci(l.Motif), 0, l.R.CodeEtablissement.Texte(), l.R.Duree)) continue;
        if (l.R.Regle) RetardModifierReglement(true);
    }
    for (const DispenseAutreBase& l : c.Dispenses) {
        const uint32_t eleve = EleveIci(l.Eleve);
        const uint32_t matiere = MatiereIci(l);
        if (eleve == 0 || (l.AvecMatiere && matiere == 0) || DispenseExiste(eleve, matiere, l.R.Debut, l.R.Fin)) continue;
        DispenseCreer(eleve, matiere, l.R.Commentaire.Texte(), l.R.Debut, l.R.Fin);
    }
}

// The current absence, still open and begun by then, ends at place: journalled, so that the other
// stations and the base's files take the end with the absence.
void FermerAbsenceAutreBase(uint32_t place) {
    const Absence& a = AbsenceCourante();
    if (a.PlaceFin != kPlaceOuverte || place < a.PlaceDebut) return;
    AbsenceModifierPlaceFin(place);
}

TDateTime JourDuDisqueAbsences(const std::string& chemin) {
    const QFileInfo i(QString::fromStdString(win::NativePath(chemin)));
    if (!i.exists()) return 0;
    const QDate j = i.lastModified().date();
    return j.isValid() ? EncoderDate(j.year(), j.month(), j.day()) : 0;
}

void TablesLuesAbsencesAutreBase(EnsembleTablesImport& e) {
    for (int n : kTablesAbsencesAutreBase) e.Ajouter(n);
}

} // namespace

IssueAbsencesAutreBase LireEtAppliquerAbsencesAutreBase(const std::string& chemin, bool verrouiller,
                                                        const std::function<bool(double)>& fermerOuvertes) {
    IssueAbsencesAutreBase issue;
    TVerrouFichier verrou;
    if (verrouiller && verrou.Prendre(CheminVerrou(chemin)) != ResultatVerrou::Pris) {
        issue.Message = TexteAbsencesAutreBase("ImpAbsencesAutreBaseLaBase") + " " + chemin + " " +
                        TexteAbsencesAutreBase("ImpAbsencesAutreBaseEnUsage");
        return issue;
    }
    EnsembleTablesImport tables;
    TablesLuesAbsencesAutreBase(tables);
    TBaseSource source;
    ResultatLectureSource lecture = ResultatLectureSource::Endommagee;
    try {
        lecture = source.Lire(chemin, &tables, true);
    } catch (...) {
        source.Message = TraduireCle("TvlConstFichierInvalide");
    }
    if (lecture != ResultatLectureSource::Lue) {
        issue.Message = source.Message.empty() ? TraduireCle("TvlConstFichierInvalide") : source.Message;
        return issue;
    }
    // places of another grid or calendar would name other moments, another base other pupils:
    // nothing is brought then
    if (const uint16_t d = DifferencesAutreBase(source.Numero(), source.EnteteSource.IdentifiantBase)) {
        issue.Message = ImportAbsenceTexteDifferences(d);
        return issue;
    }
    const ContenuAutreBase contenu = LireContenuAutreBase(source.Numero());
    const uint32_t a0 = UniteAbsences().Compter(), r0 = UniteRetards().Compter(), d0 = UniteDispenses().Compter();
    const TDateTime jour = JourDuDisqueAbsences(chemin);
    bool fait = false;
    {
        // one change for the other stations; a failure half-way brings every table back
        TCrochetTable crochet;
        MarquerCrochetBase();
        try {
            ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] {
                std::vector<uint32_t> ouvertes;
                AppliquerAbsencesAutreBase(contenu, ouvertes);
                // closed, when the user agrees, at the end of the day the other base was last written
                uint32_t lendemain = 0;
                if (!ouvertes.empty() && fermerOuvertes && fermerOuvertes(jour) &&
                    EssayerConvertirDateEnPlace(jour + 1, lendemain) && lendemain > 0) {
                    TPositionSauvee position(UniteAbsences().Table());
                    for (uint32_t n : ouvertes)
                        if (StockageAllerAuRecord(UniteAbsences().Table(), n)) FermerAbsenceAutreBase(lendemain - 1);
                }
            });
            fait = true;
        } catch (...) {
            fait = false;
        }
        if (fait) OublierCrochetBaseMarque();
        else RevenirAuCrochetBaseMarque();
    }
    if (!fait) {
        issue.Message = TraduireCle("ImpAbsencesAutreBaseInterrompu");
        return issue;
    }
    AjouterInformationBase(0, "2", double(Maintenant()));
    FichierBaseDonnees.MarquerBaseModifiee();
    issue.Importe = true;
    issue.Message = ImportAbsenceTexteBilan(a0, UniteAbsences().Compter(), r0, UniteRetards().Compter(), d0, UniteDispenses().Compter());
    return issue;
}

bool EcrireCopieAutreBaseOccupee(const std::string& chemin, const std::string& copie) {
    bool ecrite = false;
    {
        // the base is read as it stands in its files, without its lock, which its station keeps;
        // the copy is written from what was read, with the source's own header
        TBaseSource source;
        ResultatLectureSource lecture = ResultatLectureSource::Endommagee;
        try {
            lecture = source.Lire(chemin, nullptr, true);
        } catch (...) {
            lecture = ResultatLectureSource::Endommagee;
        }
        if (lecture == ResultatLectureSource::Lue) {
            const ValeursEntete entete = Entete;
            const bool professeur = LectureFichierProfesseur;
            const TSlotAbsencesAutreBase slot(source.Numero());
            Entete = source.EnteteSource;
            LectureFichierProfesseur = false;
            try {
                AjouterInformationBase(0, "22", double(Maintenant()));
                ecrite = EnregistrerFichierBase(copie, true);
            } catch (...) {
                ecrite = false;
            }
            Entete = entete;
            LectureFichierProfesseur = professeur;
        }
    }
    return ecrite;
}

} // namespace tvl
