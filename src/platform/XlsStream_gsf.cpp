// The workbook stream read with libgsf. Kept apart from every Qt header: glib's and Qt's
// macros clash.
#include "platform/XlsStream.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <mutex>

// The calling thread blocks until the first caller has finished gsf_init, which runs once per
// process whichever thread gets here first.
bool ReadWorkbookStream(const std::string& file, std::string& stream)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });
    stream.clear();
    // FALSE tells libgsf not to free the bytes: the input reads the caller's string in place, and
    // the string outlives the input, which is released before this function returns.
    GsfInput* input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.data()), static_cast<gsf_off_t>(file.size()), FALSE);
    if (!input)
        return false;
    bool ok = false;
    GError* error = nullptr;
    // A parse error is only freed here; whether `ole` is null decides the outcome.
    GsfInfile* ole = gsf_infile_msole_new(input, &error);
    if (error)
        g_error_free(error);
    if (ole) {
        GsfInput* child = gsf_infile_child_by_name(ole, "Workbook");
        // "Book" is looked up only when there is no "Workbook", so a file holding both is read
        // from "Workbook".
        if (!child)
            child = gsf_infile_child_by_name(ole, "Book");
        if (child) {
            const gsf_off_t size = gsf_input_size(child);
            // Every byte of a stream stands somewhere in the file.
            if (size >= 0 && static_cast<size_t>(size) <= file.size()) {
                stream.resize(static_cast<size_t>(size));
                // An empty stream counts as read without calling gsf_input_read.
                ok = size == 0
                     || gsf_input_read(child, static_cast<size_t>(size), reinterpret_cast<guint8*>(stream.data()))
                            != nullptr;
            }
            g_object_unref(child);
        }
        g_object_unref(ole);
    }
    g_object_unref(input);
    // On any failure the caller gets an empty stream, never part of one.
    if (!ok)
        stream.clear();
    return ok;
}
