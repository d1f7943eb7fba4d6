/*
 * Fetches the text of a resource string through the hook in BaseObjetsDonnees, or the compiled
 * text if no hook is set, and expands format directives in it. Expansion is a single pass from
 * left to right, so a % inside an inserted argument is not expanded again.
 */
#include "foundation/ChaineRessource.h"

#include <charconv>
#include <vector>

#include "foundation/BaseObjetsPourDonnees.h"

namespace tvl {

std::string TexteCompileRessource(const TChaineRessource& r) { return r.Texte ? r.Texte : ""; }

std::string ChargerChaineRessource(const TChaineRessource& r) {
    // vide tant que les variables globales se construisent encore
    const auto& charger = BaseObjetsDonnees.ChargerChaineRessource;
    return charger ? charger(r) : TexteCompileRessource(r);
}

std::string FormaterChaine(std::string_view format, std::initializer_list<TArgumentFormat> args) {
    // Copied to allow access by index; the string_view arguments still point at the caller's
    // characters.
    const std::vector<TArgumentFormat> a(args);
    std::string out;
    std::size_t suivant = 0; // l'argument d'une directive sans indice
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A lone % at the very end is ordinary text.
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (format[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = suivant;
        std::size_t k = j;
        while (k < format.size() && format[k] >= '0' && format[k] <= '9') ++k;
        // Digits are an index only when a colon follows. Otherwise j stays on the first digit,
        // which matches no type, and "%5d" comes out unchanged.
        if (k > j && k < format.size() && format[k] == ':') {
            index = 0;
            std::from_chars(format.data() + j, format.data() + k, index);
            j = k + 1;
        }
        // The format ends right after an index, as in "%1:", so the rest is copied as it is.
        if (j >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        const char type = format[j];
        bool fait = false;
        if (index < a.size()) {
            if (type == 's' && std::holds_alternative<std::string_view>(a[index])) {
                out.append(std::get<std::string_view>(a[index]));
                fait = true;
            } else if ((type == 'd' || type == 'x') && std::holds_alternative<int64_t>(a[index])) {
                char tampon[24];
                int64_t v = std::get<int64_t>(a[index]);
                const auto r = type == 'd' ? std::to_chars(tampon, tampon + sizeof tampon, v)
                                           : std::to_chars(tampon, tampon + sizeof tampon, static_cast<uint64_t>(v), 16);
                out.append(tampon, r.ptr);
                fait = true;
            }
        }
        if (!fait) out.append(format.substr(i, j + 1 - i));
        // Counting resumes after the index just used, so "%1:s %s" takes arguments 1 and 2. A
        // directive left as written also uses up its position.
        suivant = index + 1;
        i = j + 1;
    }
    return out;
}

std::string ChargerChaineRessourceFmt(const TChaineRessource& r, std::initializer_list<TArgumentFormat> args) {
    return FormaterChaine(ChargerChaineRessource(r), args);
}

} // namespace tvl
