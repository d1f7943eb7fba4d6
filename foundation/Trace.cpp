/*
 * Formats trace lines and sends them either to tracers, which hold a stream open, or to simple
 * logs, which reopen their file for each line. Tracer output passes through TracerLigne, which
 * also returns the line so that callers can build up a text. Simple logs filter by level in
 * TracerSi before EcrireLigne appends to the file. Two globals are shared: the default tracer,
 * created on first use and deleted by its class finaliser, and the list of logs, which exists from
 * InitialiserTrace to FinaliserTrace.
 */
#include "foundation/Trace.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomTraceur, TObjet)
TVL_DEFINIR_CLASSE(TTraceurTexte, TCustomTraceur)
TVL_DEFINIR_CLASSE(TTraceurParDefaut, TClasseFinalisable, nullptr, nullptr, &TTraceurParDefaut::Finaliser)
TVL_DEFINIR_CLASSE(TCustomTracable, TObjetInterfacable, CreerInstance<TCustomTracable>)
TVL_DEFINIR_CLASSE(TTraceSimple, TObjet)

// ---- Format

std::string FormaterTexte(const std::string& format, std::initializer_list<ArgumentFormat> arguments) {
    // Text outside specifiers is copied and each specifier consumes one argument: "[ %5d ] " with
    // 42 gives "[    42 ] ", the number being padded to five characters.
    const std::vector<ArgumentFormat> args(arguments);
    std::string r;
    size_t suivant = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            r += format[i];
            continue;
        }
        size_t j = i + 1;
        if (j < format.size() && format[j] == '%') {
            r += '%';
            i = j;
            continue;
        }
        // [index:][-][largeur]type
        size_t debut = j;
        while (j < format.size() && isdigit(static_cast<unsigned char>(format[j]))) ++j;
        // Leading digits may be an index or a width, and the colon alone tells them apart; without
        // it, j returns to the first digit and the width is read below. An index also moves the
        // sequence: after "%1:s" the next plain specifier takes argument 2.
        if (j < format.size() && format[j] == ':' && j > debut) {
            suivant = std::stoul(format.substr(debut, j - debut));
            ++j;
        } else {
            j = debut;
        }
        bool gauche = false;
        if (j < format.size() && format[j] == '-') {
            gauche = true;
            ++j;
        }
        size_t largeur = 0;
        while (j < format.size() && isdigit(static_cast<unsigned char>(format[j])))
            largeur = largeur * 10 + static_cast<size_t>(format[j++] - '0');
        // A format that ends in the middle of a specifier stops here, and the unfinished part
        // produces nothing.
        if (j >= format.size()) break;
        const char type = static_cast<char>(tolower(static_cast<unsigned char>(format[j])));
        std::string valeur;
        // A missing argument raises no error: the value stays empty but is still padded to the
        // width.
        if (suivant < args.size()) {
            const ArgumentFormat& a = args[suivant];
            if (type == 's') {
                valeur = std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                : std::to_string(std::get<int64_t>(a));
            } else if (std::holds_alternative<int64_t>(a)) {
                const int64_t v = std::get<int64_t>(a);
                if (type == 'x') {
                    char b[32];
                    // Both 'x' and 'u' keep the low 32 bits, so -1 gives "FFFFFFFF" here and
                    // "4294967295" with 'u'.
                    snprintf(b, sizeof b, "%llX", static_cast<unsigned long long>(static_cast<uint32_t>(v)));
                    valeur = b;
                } else if (type == 'u') {
                    valeur = std::to_string(static_cast<uint32_t>(v));
                } else {
                    valeur = std::to_string(v);
                }
            } else {
                // A text argument under a numeric type is inserted unchanged.
                valeur = std::get<std::string>(a);
            }
        }
        ++suivant;
        // The width is a minimum: longer values are not cut.
        if (valeur.size() < largeur) {
            const std::string blancs(largeur - valeur.size(), ' ');
            valeur = gauche ? valeur + blancs : blancs + valeur;
        }
        r += valeur;
        i = j;
    }
    return r;
}

std::string HorodatageCourant(bool anneeSurQuatreChiffres) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, anneeSurQuatreChiffres ? "%d/%m/%Y %H:%M:%S" : "%d/%m/%y %H:%M:%S", &tm);
    return b;
}

// ---- Traceurs

TCustomTraceur::TCustomTraceur(const std::string& nomFichier) {
    if (!nomFichier.empty()) {
        // An existing file is tried first and one is created if that fails. If both attempts fail,
        // flux_ stays null, and TracerLigne still returns its lines but neither writes them nor
        // calls SurLigne.
        flux_ = rtl::FileStream::Open(nomFichier, rtl::FileMode::OpenWrite);
        if (!flux_) flux_ = rtl::FileStream::Open(nomFichier, rtl::FileMode::Create);
    } else {
        flux_ = std::make_unique<rtl::MemoryStream>();
    }
}

TCustomTraceur::~TCustomTraceur() = default;

std::string TCustomTraceur::TracerLigne(const std::string& texte) {
    // An inactive tracer or an empty text does not advance the counter, so numbering follows the
    // lines produced, whether or not the number is displayed.
    if (!Actif || texte.empty()) return {};
    ++compteur_;
    std::string l;
    if (AvecCompteur) l += FormaterTexte("[ %5d ] ", {int64_t{compteur_}});
    if (AvecHorodatage) l += HorodatageCourant(false) + " | ";
    // A negative indentation step counts as 0, because its conversion to size_t would otherwise
    // ask for a huge string.
    l += std::string(static_cast<size_t>(niveau_) * static_cast<size_t>(std::max(0, PasIndentation)), ' ');
    l += texte;
    l += "\r\n";
    if (flux_) {
        flux_->Write(l.data(), static_cast<int32_t>(l.size()));
        // The handler runs after the write and receives the complete line, prefix and line ending
        // included.
        if (SurLigne) SurLigne(this, l);
    }
    return l;
}

// This tracer has no tag syntax: opening a tag writes its value as an ordinary line without the
// name, and closing it writes nothing.
std::string TCustomTraceur::OuvrirBalise(const std::string&, const std::string& valeur) { return TracerLigne(valeur); }
std::string TCustomTraceur::FermerBalise(const std::string&) { return {}; }
std::string TCustomTraceur::TracerFormat(const std::string& format, std::initializer_list<ArgumentFormat> arguments) {
    return TracerLigne(FormaterTexte(format, arguments));
}
std::string TCustomTraceur::TracerValeur(const std::string& nom, const std::string& valeur) {
    return TracerLigne(nom + " = " + valeur);
}

std::string TTraceurTexte::FermerBalise(const std::string&) { return {}; }

namespace {
TCustomTraceur* traceurParDefaut = nullptr;
}

TCustomTraceur* TraceurParDefaut() {
    if (!traceurParDefaut) {
        traceurParDefaut = new TCustomTraceur();
        // The finaliser is registered along with the creation, so a run that never uses the
        // default tracer registers nothing.
        EnregistrerClasseFinalisable(TTraceurParDefaut::Classe());
    }
    return traceurParDefaut;
}

void TTraceurParDefaut::Finaliser() {
    delete traceurParDefaut;
    // Clearing the pointer lets a later TraceurParDefaut call create a new tracer instead of
    // returning the deleted one.
    traceurParDefaut = nullptr;
}

// ---- Objets traçables

ITracable* TCustomTracable::SetTraceActive(bool valeur) {
    traceActive_ = valeur;
    return this;
}
std::string TCustomTracable::TracerProprietes(TCustomTraceur*) { return {}; }
std::string TCustomTracable::TracerContenu(uint8_t, TCustomTraceur*) { return {}; }
std::string TCustomTracable::Tracer(uint8_t option, TCustomTraceur* traceur) {
    return TracerSelonModele(*this, traceActive_, option, traceur);
}
std::string TCustomTracable::TexteDeTrace() { return {}; }

bool TCustomTracable::GetInterface(const TGUID& iid, void** sortie) noexcept {
    // The output pointer is untyped, so the conversion to ITracable must happen before the store:
    // the interface part may sit at another address than the object.
    if (iid == ITracable::IID) {
        *sortie = static_cast<ITracable*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

std::string TracerDrapeauEtOptions(TCustomTraceur* traceur, const std::string& nom, bool valeur,
                                   const std::string& texteOptions) {
    if (!traceur) traceur = TraceurParDefaut();
    // Separate variables fix the order of writing, which a single + expression would leave
    // unspecified. The stream receives the options first, while the returned text starts with the
    // flag.
    const std::string options = traceur->TracerValeur("Options", texteOptions);
    const std::string drapeau = traceur->TracerValeur(nom, valeur ? "True" : "False");
    return drapeau + options;
}

std::string TracerInstance(TObjet* instance, uint8_t option, TCustomTraceur* traceur) {
    // An object that does not answer ITracable contributes an empty text, so mixed lists can be
    // traced.
    ITracable* t = Supports<ITracable>(instance);
    return t ? t->Tracer(option, traceur) : std::string();
}

// ---- Journaux simples

namespace {
std::vector<TTraceSimple*>* journaux = nullptr;
}

TTraceSimple::TTraceSimple(const std::string& nom, const std::string& nomFichier, bool avecHorodatage,
                           int32_t numero, bool messagesEtat)
    : nom_(nom), nomFichier_(nomFichier), numero_(numero), avecHorodatage_(avecHorodatage),
      messagesEtat_(messagesEtat) {
    // Niveau 0 à la création : la ligne de création ne s'écrit donc pas.
    TracerSi(this, "Cr\xE9" "ation de la trace ...", messagesEtat_, 1);
    // Before InitialiserTrace there is no list, and a log created then is not deleted by
    // FinaliserTrace; its creator must do so.
    if (journaux) journaux->push_back(this);
}

TTraceSimple::~TTraceSimple() {
    // Deactivation comes first so that the closing message can still be written with the log's
    // name, level and indentation intact.
    Desactiver(this);
    if (journaux) journaux->erase(std::remove(journaux->begin(), journaux->end(), this), journaux->end());
}

void TTraceSimple::Activer(TTraceSimple* t, int32_t niveau) {
    if (!t || niveau == t->niveau_) return;
    // The level is set before the message because TracerSi reads it. Activating at level 0
    // therefore turns the log off without writing a line.
    t->niveau_ = niveau;
    // The literal is split after \xE9 because a hexadecimal escape absorbs the hex digits that
    // follow, and 'e' is one of them.
    if (t->messagesEtat_) TracerSi(t, FormaterTexte("Trace activ\xE9" "e (%d).", {int64_t{niveau}}), true, 1);
}

void TTraceSimple::Desactiver(TTraceSimple* t) {
    if (!t || t->niveau_ == 0) return;
    // Here the message precedes the change of level, since at level 0 it would be filtered out.
    if (t->messagesEtat_) TracerSi(t, "Trace d\xE9" "sactiv\xE9" "e.", true, 1);
    t->niveau_ = 0;
}

void TTraceSimple::Tracer(TTraceSimple* t, const std::string& message, int32_t niveau) {
    TracerSi(t, message, true, niveau);
}

void TTraceSimple::TracerFormat(TTraceSimple* t, const std::string& format,
                                std::initializer_list<ArgumentFormat> arguments, int32_t niveau) {
    // The null test avoids formatting for no log; a message above the log's level is still
    // formatted before being dropped.
    if (t) TracerSi(t, FormaterTexte(format, arguments), true, niveau);
}

// A log at level 2 writes messages of levels 1 and 2 and drops those of level 3.
void TTraceSimple::TracerSi(TTraceSimple* t, const std::string& message, bool drapeau, int32_t niveau) {
    // Un journal au niveau 0 n'écrit rien, quel que soit le niveau du message.
    if (t && drapeau && t->niveau_ > 0 && t->niveau_ >= niveau) EcrireLigne(t, message);
}

TTraceSimple* TTraceSimple::Indenter(TTraceSimple* t) {
    if (t) t->indentation_ += 2;
    return t;
}

TTraceSimple* TTraceSimple::Desindenter(TTraceSimple* t) {
    // An extra call at the left margin is ignored, so the indentation never becomes negative,
    // which Indentation relies on when converting it to a size.
    if (t && t->indentation_ >= 2) t->indentation_ -= 2;
    return t;
}

std::string TTraceSimple::Indentation(TTraceSimple* t) {
    return t ? std::string(static_cast<size_t>(t->indentation_), ' ') : std::string();
}

void TTraceSimple::EcrireLigne(TTraceSimple* t, const std::string& message) {
    if (!t || t->nomFichier_.empty()) return;
    // The file is open only while one line is written, so a log deleted between two lines is
    // created again by the next one.
    std::unique_ptr<rtl::FileStream> f = rtl::FileStream::Open(t->nomFichier_, rtl::FileMode::OpenReadWrite);
    if (!f) {
        std::error_code ec;
        const std::filesystem::path dossier = std::filesystem::path(t->nomFichier_).parent_path();
        // The error_code forms report failure without throwing: a line that cannot be written is
        // dropped and the caller carries on.
        if (!dossier.empty() && !std::filesystem::exists(dossier, ec)) {
            std::filesystem::create_directories(dossier, ec);
            if (ec) return;
        }
        f = rtl::FileStream::Open(t->nomFichier_, rtl::FileMode::Create);
        if (!f) return;
    }
    // Moves past the existing content so that the new line is appended rather than written over
    // earlier ones.
    f->Seek(0, rtl::SeekOrigin::End);
    // The message is passed as an argument, not as part of the format, so a '%' inside it is
    // written as it stands.
    const std::string ligne = t->avecHorodatage_
                                  ? FormaterTexte("%s : %s%s\r\n", {HorodatageCourant(true), Indentation(t), message})
                                  : FormaterTexte("%s%s\r\n", {Indentation(t), message});
    f->Write(ligne.data(), static_cast<int32_t>(ligne.size()));
}

void TracerEntreeRoutine(const std::string&) {}
void TracerSortieRoutine(const std::string&) {}
void TracerModule(const std::string&) {}

void InitialiserTrace() {
    TracerModule("Initialisation du module Traces.");
    // A second call keeps the current list and the logs already registered in it.
    if (!journaux) journaux = new std::vector<TTraceSimple*>();
}

void FinaliserTrace() {
    TracerModule("Finalisation du module Traces.");
    // Logs still registered are deleted here, so they must have been allocated with new and must
    // not be used afterwards.
    if (!journaux) return;
    while (!journaux->empty()) delete journaux->back();  // le destructeur retire le journal de la liste
    // The list goes last because the log destructors still remove themselves from it; the null
    // pointer then tells later destructors that there is nothing to update.
    delete journaux;
    journaux = nullptr;
}

} // namespace tvl
