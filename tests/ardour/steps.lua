-- The steps of scripts/try-in-ardour, for ardour7-lua. The first argument names the step; the files are in HOME.
-- Ardour's interface calls a project a "Session".

local projectFolder = os.getenv("HOME") .. "/project"
local sampleRate = 48000
local length = 3 * sampleRate

-- Noise, Wow, Flutter and old tape are random, so "on" leaves them out. In "off" nothing is at its default.
local settings = {
    on = { Output = 0.6, Power = 1, ["Preamp input"] = 0.8, Wow = 0, Noise = 0, Equalizer = 1, ["Tape age"] = 0,
           Flutter = 0, ["Meter in/out"] = 0, ["Dry/Wet"] = 0.9 },
    off = { Output = 0.37, Power = 0, ["Preamp input"] = 0.71, Wow = 0.23, Noise = 0.64, Equalizer = 1,
            ["Tape age"] = 1, Flutter = 0.48, ["Meter in/out"] = 1, ["Dry/Wet"] = 0.82 },
}

local function check(holds, finding, ...)
    finding = finding:format(...)
    assert(holds, "not true: " .. finding)
    print("ok: " .. finding)
end

local function startEngine(device)
    AudioEngine:set_backend("None (Dummy)", "", ""):set_device_name(device)
end

-- By name, because an element of a list that Ardour returns dangles once Lua has collected the list.
local function findTrack()
    return Session:route_by_name("Tape"):to_track()
end

local function indexOf(plugin, name)
    for index = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label(index) == name then
            return index
        end
    end
    error("there is no parameter called " .. name)
end

local function valueOf(insert, name)
    return (ARDOUR.LuaAPI.get_processor_param(insert, indexOf(insert:plugin(0), name)))
end

local function isNear(value, wanted)
    return math.abs(value - wanted) < 1e-4
end

local function record(track)
    track:rec_enable_control():set_value(1, PBD.GroupControlDisposition.NoGroup)
    sleep(0.5)
    Session:maybe_enable_record(false)
    Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    repeat sleep(0.1) until Session:transport_sample() > length + sampleRate
    Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
    repeat sleep(0.1) until track:playlist():n_regions() > 0
    track:rec_enable_control():set_value(0, PBD.GroupControlDisposition.NoGroup)
    sleep(0.5)
end

local function apply(insert, values)
    for name, value in pairs(values) do
        assert(ARDOUR.LuaAPI.set_processor_param(insert, indexOf(insert:plugin(0), name), value), "cannot set " .. name)
    end
    sleep(0.5) -- a new value reaches the plug-in with the next block of audio
end

-- Has Ardour play the track through its plug-ins, and writes the result as a WAV file of floats.
-- (ardour7-export would be shorter, but now and then it deadlocks, even on a project without plug-ins.)
local function bounce(track, name)
    local region = track:bounce_range(0, length, ARDOUR.InterThreadInfo(), track:main_outs(), false, name)
    assert(not region:isnil(), "cannot bounce " .. name)

    local buffer, samples = ARDOUR.DSP.DspShm(length), {}
    for channel = 0, 1 do
        local read = region:to_audioregion():to_readable():read(buffer:to_float(0), 0, length, channel)
        assert(read == length, "cannot read " .. name)
        local values = buffer:to_float(0):array()
        for i = 1, length do
            samples[2 * i - 1 + channel] = string.pack("<f", values[i])
        end
    end

    local format = string.pack("<I2I2I4I4I2I2", 3, 2, sampleRate, 8 * sampleRate, 8, 32)
    local chunks = string.pack("<c4s4c4s4", "fmt ", format, "data", table.concat(samples))
    assert(io.open(name .. ".wav", "wb")):write(string.pack("<c4s4", "RIFF", "WAVE" .. chunks)):close()
end

-- The interleaved samples of a WAV file of floats.
local function readWav(name)
    local bytes = assert(io.open(name .. ".wav", "rb")):read("a")
    local id, chunk, position = nil, nil, 13
    repeat id, chunk, position = string.unpack("<c4s4", bytes, position) until id == "data"

    local samples = {}
    for i = 1, #chunk // 4 do
        samples[i] = string.unpack("<f", chunk, 4 * i - 3)
    end
    return samples
end

-- The RMS level in dB of a, or of a - b. The first half second is left out: in our host the plug-in starts cold and
-- fades in, while Ardour has had it running already.
local function level(a, b)
    assert(#a == 2 * length and #a == #(b or a), "a file has the wrong length")
    local skipped, sum = sampleRate, 0
    for i = skipped + 1, #a do
        sum = sum + (a[i] - (b and b[i] or 0)) ^ 2
    end
    return 10 * math.log(sum / (#a - skipped), 10)
end

local steps = {}

function steps.create()
    startEngine("Pink Noise")
    assert(create_session(projectFolder, "project", sampleRate), "cannot create the project")

    local info = ARDOUR.LuaAPI.new_plugin_info("Velturamic", ARDOUR.PluginType.VST3)
    assert(not info:isnil(), "Ardour does not list Velturamic")
    check(info.creator == "FendrelMarquoise", "Ardour lists Velturamic by FendrelMarquoise")

    Session:new_audio_track(2, 2, nil, 1, "Tape", ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true)
    local track = findTrack()
    record(track)
    bounce(track, "dry")

    local insert = ARDOUR.LuaAPI.new_plugin(Session, info.unique_id, info.type, ""):to_insert()
    check(track:add_processor_by_index(insert, 0, nil, true) == 0 and insert:active(), "it is active on a stereo track")

    for name, value in pairs(settings.off) do
        assert(not isNear(valueOf(insert, name), value), name .. " must differ from its default to prove anything")
    end
    for _, power in ipairs { "on", "off" } do
        apply(insert, settings[power])
        bounce(track, power)
    end
    assert(Session:save_state("", false, false, false, false, false) == 0, "cannot save the project")
    close_session()

    -- The same settings for velturamic-host, one argument a line.
    local options = assert(io.open("options.txt", "w"))
    for name, value in pairs(settings.on) do
        options:write("--set\n", name, "=", value, "\n")
    end
    options:close()
end

function steps.compare()
    local dry, off, on, expected = readWav("dry"), readWav("off"), readWav("on"), readWav("expected")

    for _, case in ipairs {
        { "the recording", level(dry), -40, 0 },
        { "Power off, less the recording", level(off, dry), -math.huge, -math.huge },
        { "Power on, less the recording", level(on, dry), -40, 0 },
        { "Power on, less our own host's rendering", level(on, expected), -math.huge, -100 },
    } do
        local what, dB, least, most = table.unpack(case)
        check(dB >= least and dB <= most, "%s: %.1f dB (allowed: %.0f to %.0f)", what, dB, least, most)
    end
end

function steps.reload(snapshot)
    startEngine("Silence")
    assert(load_session(projectFolder, snapshot), "cannot load the project")
    sleep(0.5)

    local insert = findTrack():nth_plugin(0):to_insert()
    assert(not insert:isnil(), "the plug-in is gone from the track")
    for name, value in pairs(settings.off) do
        check(isNear(valueOf(insert, name), value), "%s, saved as %g, is %g", name, value, valueOf(insert, name))
    end
    close_session()
end

steps[arg[1]](arg[2])
print("finished")
